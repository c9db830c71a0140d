"""Currencies, small signs, quality frames and badges."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT, corners, inset

frames = Sheet("button_04")

SIGNS = {
    "attack": ("broadsword", STEEL),
    "defence": ("checked-shield", Tone("#9cc8f5", "#3f74b8")),
    "health": ("hearts", Tone("#ff8a76", "#c22a24")),
    "mana": ("water-drop", Tone("#9fdcff", "#2f7fd6")),
    "speed": ("wingfoot", PARCHMENT),
    "soldiers": ("spartan-helmet", STEEL),
    "battle": ("crossed-swords", STEEL),
    "prestige": ("laurel-crown", GOLD),
    "trophy": ("trophy-cup", GOLD),
    "crown": ("crown", GOLD),
    "time": ("sands-of-time", PARCHMENT),
    "lock": ("padlock", GOLD),
    "mail": ("envelope", PARCHMENT),
    "gift": ("present", Tone("#ff9a7e", "#c8402c")),
    "book": ("open-book", PARCHMENT),
    "energy": ("power-lightning", Tone("#fff08a", "#f0a020")),
}
VIP_LEVELS = range(1, 11)

COIN = Picture(
    28,
    28,
    circle(14, 15, 12, "#94601a"),
    circle(14, 13.4, 12, GILT, width=1.3),
    circle(14, 13.4, 8.8, Tone("#dca338", "#ffe08a"), stroke="#a96f1e", width=0.9),
    star(14, 13.8, 6.4, "#fff3bd", stroke="#a96f1e", width=0.9),
)
GEM = Picture(
    28,
    28,
    path("M8 4H20L26.5 11.5L14 25.5L1.5 11.5Z", "#2fae7a"),
    [
        path(d, colour, stroke=None)
        for d, colour in (
            ("M8.3 4.8H14L9 11.5H2.6Z", "#8ff0c0"),
            ("M14 4.8L19 11.5H9Z", "#c9ffe2"),
            ("M9 11.5H19L14 24.4Z", "#4fd39a"),
            ("M19 11.5H25.4L14 24.4Z", "#1b7a56"),
        )
    ],
    sparkle(21, 6, 4.5),
)
FOOD = Picture(
    28,
    28,
    path("M7 10Q0 20 4.5 25Q14 28 23.5 25Q28 20 21 10Z", cel(Tone("#d9b078", "#a5763f"), 3, 2), width=1.3),
    path("M6 9Q14-3 22 9Z", GOLD, width=1.2),
    rect(4.5, 8, 19, 4.4, PARCHMENT, r=2.2, width=1.2),
    line("M14 24V16M14 19L11 16.5M14 19L17 16.5M14 22L11 19.5M14 22L17 19.5", WOOD.light, 1.3),
)


def quality_frame(colour):
    """A hollow frame that lies over an icon or a portrait."""
    return Picture(
        56,
        56,
        inset(56, 4, r=4, stroke=colour.light, width=3, opacity=0.22),
        inset(56, 2.2, r=5, width=4.3),
        inset(56, 2.2, r=5, stroke=linear(lighter(colour.light, 0.3), colour.light, colour.dark, angle=65), width=3),
        corners(
            56,
            56,
            path("M.6 5.5Q.6 .6 5.5 .6H10L7.5 3.8Q4.4 4.4 3.8 7.5L.6 10Z", lighter(colour.light, 0.25), width=0.7),
        ),
    )


def selection(pulse):
    """Four gold corners that breathe in and out."""
    by = 3.5 + pulse
    angle = f"M{by} {by + 22}V{by + 6}Q{by} {by} {by + 6} {by}H{by + 22}"
    halo = blur(1.5, inset(90, by, r=7, stroke="#ffd75e", width=3, opacity=0.85 - pulse / 8))
    return Picture(90, 90, halo, corners(90, 90, rod(angle, "#fff0a8", 4, 1.2)))


def vip_badge(level):
    return Picture(
        54,
        22,
        path("M1 11L7 1.5H47L53 11L47 20.5H7Z", GILT, width=1.2),
        path("M4 11L8.4 4H45.6L50 11L45.6 18H8.4Z", RED if level < 4 else PURPLE, width=0.8),
        text(27, 15.6, f"VIP {level}", 13, GOLD.light, width=2),
    )


frames["icon_coin"] = COIN
frames["icon_cash"] = GEM
frames["icon_food"] = FOOD
frames["icon_experience"] = Picture(
    28, 28, star(14, 14, 13, BLUE, points=8, inner=0.78, width=1.2), text(14, 18.2, "XP", 12.5, width=2)
)
frames["icon_star"] = Picture(
    28, 28, star(14, 15, 13.5, GILT, width=1.3), star(14, 15, 7, "#fff6cf", stroke=None, opacity=0.6)
)
frames["icon_star_empty"] = Picture(28, 28, star(14, 15, 13.5, NIGHT, stroke="#5b6a7d", width=1.3))
frames["icon_alert"] = Picture(
    24,
    24,
    circle(12, 12, 10.8, GILT, width=1.2),
    circle(12, 12, 8.8, RED, stroke=None),
    text(12, 18, "!", 17, WHITE, width=1.5),
)
for name, (sign, colour) in SIGNS.items():
    frames[f"icon_{name}"] = Picture(28, 28, icon(sign, 14, 14, 25, colour, width=1.2))

for grade, colour in QUALITY.items():
    frames[f"quality_{grade}"] = quality_frame(colour)
for index, pulse in enumerate((0, 1.5, 3, 1.5)):
    frames[f"selection_{index}"] = selection(pulse)
for level in VIP_LEVELS:
    frames[f"vip_{level}"] = vip_badge(level)
