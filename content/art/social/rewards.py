"""The pictures of the salary panel, the achievement lists and the player card."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import worded_tab
from content.art.shared.panels import GILT, fading, trimmed

frames = Sheet("button_06")

DAY_GIFTS = [
    ("two-coins", TEAL),
    ("coins", JADE),
    ("shiny-purse", BLUE),
    ("gold-stack", PURPLE),
    ("open-treasure-chest", ORANGE),
]
VIP_COLOURS = [RED, RED, RED, PURPLE, PURPLE, PURPLE]


def tavern_cards(count, colour):
    """A hand of so many cards."""
    card = rect(19, 12, 18, 27, PARCHMENT, r=2.5, width=1.1) + icon("beer-stein", 28, 25, 13, ORANGE, width=0.7)
    hand = [group(card, rotate=(index - (count - 1) / 2) * 13, about=(28, 52)) for index in range(count)]
    return Picture(56, 56, plate(colour), group(hand, at=(0, 2)))


for day, (sign, colour) in enumerate(DAY_GIFTS):
    frames[f"u_07_76_0{day}"] = icon_plate(sign, colour, fill=GOLD)
for level, colour in enumerate(VIP_COLOURS):
    frames[f"u_07_77_0{level}"] = tavern_cards(level + 1, colour)

frames["salary_tile"] = Picture(
    70, 70, rect(3, 3, 64, 64, r=8, width=5.6), rect(3, 3, 64, 64, r=8, stroke=GILT, width=3.2)
)
frames["salary_seal"] = medallion("receive-money", RED)
frames["salary_gifts"] = Picture(
    328,
    64,
    [
        group(
            trimmed((156, 64), Tone("#43556c", "#2b384a"), trim="#62768f"), icon(sign, 131, 33, 32, colour), at=(x, 0)
        )
        for x, sign, colour in ((7, "present", Tone("#ff9a7e", "#c8402c")), (165, "crown", GOLD))
    ],
)

frames["deed_row"] = trimmed((304, 60), Tone("#43556c", "#2b384a"), trim="#62768f")
frames["deed_medal_road"] = medallion("laurels-trophy", BLUE, 50, GOLD)
frames["deed_medal_fight"] = medallion("crossed-swords", RED, 50)
frames["deed_complete"] = Picture(
    54, 54, glow(27, 27, 27, GOLD.light, 0.7), icon("present", 27, 27, 34, GOLD), sparkle(44, 12, 6)
)
frames["deed_claimed"] = Picture(54, 54, circle(27, 27, 17, JADE), rod([(18, 27), (25, 34), (37, 20)], WHITE, 3.5, 1))

frames["truce_sign"] = Picture(28, 28, icon("flying-flag", 14, 14, 25, Tone(WHITE, "#bcd6ee"), width=1.2))

worded_tab(frames, "deed_tab_road", "Career", "wide")
worded_tab(frames, "deed_tab_fight", "Battles", "wide")

# A cell whose top third holds a heading band, so that a stretched cell keeps the band at its top.
frames["cell_headed"] = Picture(
    90,
    126,
    trimmed((90, 126), Tone("#43556c", "#2b384a"), trim="#62768f"),
    rect(3, 6, 84, 30, fading("#0d1118", 0.7), stroke=None),
    [rect(3, y, 84, 1, fading(GOLD.dark, 1), stroke=None) for y in (5.5, 35.5)],
)
