"""The signs, markers and small pictures of the hero screens."""

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.buttons import button
from content.art.shared.panels import sunken, trimmed

frames = Sheet("button_06")

SIGNS = {
    "strength": ("biceps", Tone("#ffc08a", "#d9642c")),
    "intelligence": ("brain", Tone("#e6c2ff", "#9a5fd6")),
    "vitality": ("checked-shield", Tone("#a8f0b8", "#3a9a5c")),
    "leadership": ("flying-flag", GOLD),
    "spirit": ("spark-spirit", Tone("#f0d4ff", "#a865e6")),
    "pure_spirit": ("crystal-shine", Tone("#d8fbff", "#45b8dc")),
}
for name, (shape, colour) in SIGNS.items():
    frames[f"sign_{name}"] = Picture(28, 28, icon(shape, 14, 14, 25, colour))
frames["ware_spirit"] = icon_plate("spark-spirit", PURPLE, 84)
frames["ware_pure_spirit"] = icon_plate("crystal-shine", TEAL, 84)

for name, shape, colour in (
    ("defending", "castle", BLUE),
    ("marching", "flying-flag", RED),
    ("ruling", "crown", PURPLE),
):
    frames[f"duty_{name}"] = medallion(shape, colour, 40)

for name, colour in (("edited", GOLD), ("empty", NIGHT), ("manned", BLUE)):
    frames[f"formation_mark_{name}"] = Picture(20, 20, rect(1, 1, 18, 18, colour, r=4, stroke="#6b7d94", width=1))

frames["formation_front"] = Picture(
    64,
    120,
    icon("crossed-swords", 32, 26, 44, STEEL),
    [
        polygon([(x, 70), (x + 11, 70), (x + 25, 88), (x + 11, 106), (x, 106), (x + 14, 88)], RED, opacity=opacity)
        for x, opacity in ((3, 0.45), (19, 0.7), (35, 1))
    ],
)
frames["passive_slot"] = trimmed((68, 68), PURPLE, r=10)
frames["active_slot"] = sunken(68, NIGHT, r=10)
frames["short_name_plate"] = trimmed((80, 22), WOOD, trim="#a87a42", r=5)

picture(
    "button/guanbi.png",
    Picture(40, 40, circle(20, 20, 18, RED), rod([(13, 13), (27, 27)], CREAM), rod([(27, 13), (13, 27)], CREAM)),
)
picture("button/queren.png", button(124, 44, JADE).plus(text(62, 21, "OK", 20)))
picture("button/buchongwuhun.png", button(124, 44, JADE).plus(text(62, 21, "Get spirit", 20)))
