"""The city's buttons, badges and cards."""

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.panels import GILT

frames = Sheet("button_06")


def captioned(sign, colour, size, words=None):
    """A round button with its words under it, over the medallion's lower rim."""
    picture = Picture(size + 6, size + 12, group(medallion(sign, colour, size), at=(3, 1)))
    if not words:
        return picture
    letters = 15 if size < 100 else 26
    return picture.plus(text((size + 6) / 2, size + 12 - letters / 5, words, letters))


for name, sign, colour, size, words in [
    ("shop", "shop", RED, 64, "Shop"),
    ("recharge", "cut-diamond", JADE, 52, "Cash"),
    ("states", "aura", PURPLE, 52, "Boons"),
    ("chat", "chat-bubble", BLUE, 52, "Chat"),
    ("names", "wooden-sign", TIMBER, 52, "Names"),
    ("functions", "scroll-unfurled", RED, 78, "Menu"),
    ("invitation", "shaking-hands", TEAL, 52, "Invite"),
    ("salary", "swap-bag", ORANGE, 52, "Salary"),
    ("mail", "envelope", BLUE, 52, "Mail"),
    ("confirm", "check-mark", JADE, 78, "Place"),
    ("cancel", "cross-mark", RED, 78, "Cancel"),
    ("demolish", "demolish", IRON, 78, "Demolish"),
    ("done", "exit-door", BLUE, 78, "Done"),
    # These stand on the map.
    ("upgrade", "upgrade", JADE, 116, "Upgrade"),
    ("garrison", "guards", BLUE, 116, "Garrison"),
    ("ransom", "breaking-chain", RED, 116, "Ransom"),
    ("levy", "receive-money", ORANGE, 116, "Levy"),
    ("recruit", "swords-emblem", RED, 116, "Recruit"),
    ("train", "target-dummy", ORANGE, 116, "Train"),
    ("hire", "beer-stein", ORANGE, 116, "Heroes"),
    ("study", "open-book", PURPLE, 116, "Books"),
    ("rally", "flying-flag", RED, 116, "Rally"),
    ("heal", "health-potion", TEAL, 116, "Heal"),
]:
    frames[f"city_{name}"] = captioned(sign, colour, size, words)
frames["city_names_pressed"] = captioned("wooden-sign", JADE, 52, "Names")

for name, sign, colour in [
    ("build", "hammer-nails", ORANGE),
    ("heroes", "visored-helm", BLUE),
    ("equipment", "anvil-impact", IRON),
    ("bag", "knapsack", TIMBER),
    ("editing", "move", LEAF),
    ("campaign", "crossed-swords", RED),
    ("map", "treasure-map", TEAL),
    ("arena", "coliseum", ORANGE),
    ("conquest", "castle", PURPLE),
    ("achievements", "laurels-trophy", JADE),
    ("mail", "envelope", BLUE),
    ("friends", "three-friends", ROSE),
    ("ranking", "podium-winner", BRONZE),
    ("legends", "laurel-crown", RED),
    ("setting", "gears", SKY),
]:
    frames[f"function_{name}"] = medallion(sign, colour, 74)

for phase in (0, 1):
    alert = group(
        glow(0, 0, 12, "#fff2b0", phase),
        circle(0, 0, 7 + phase, RED, stroke=GOLD.light),
        text(0, 4.5, "!", 13, WHITE, None),
        at=(47, 12),
    )
    frames[f"city_salary_badge_{phase}"] = frames[f"city_mail_badge_{phase}"] = Picture(60, 64, alert)
    frames[f"city_truce_{phase}"] = Picture(
        30, 30, glow(15, 15, 15, "#bfe6ff", phase), icon("dove", 15, 15, 24, WHITE, width=1.1)
    )
    frames[f"city_award_{phase}"] = captioned("present", ROSE, 52).plus(sparkle(*((11, 11), (47, 14))[phase], 8))

for number, (sky, land) in enumerate([("#8fc3e8", GRASS), ("#f3c98b", GRASS), ("#a9d8d2", LEAF), ("#c3b4e6", LEAF)]):
    face = rect(2, 2, 114, 126, linear(darker(sky, 0.15), lighter(sky, 0.6)), r=8, stroke=None)
    hills = [
        path("M0 62Q30 38 62 56T118 48V130H0Z", mix(land.light, sky, 0.45), stroke=None),
        path("M0 70Q60 54 118 68V130H0Z", land, stroke=None),
    ]
    frames[f"city_card_{number}"] = Picture(
        118, 130, face, clip(face, circle(22 + 24 * number, 22, 9, WHITE, stroke=None, opacity=0.7), hills)
    )
frames["city_card_frame"] = Picture(
    118, 130, rect(2.5, 2.5, 113, 125, r=8, width=4.6), rect(2.5, 2.5, 113, 125, r=8, stroke=GILT, width=2.4)
)

frames["city_portrait_frame"] = Picture(
    82, 82, rect(4, 4, 74, 74, r=8, width=7.4), rect(4, 4, 74, 74, r=8, stroke=GILT, width=4.6)
)
frames["city_level_disc"] = Picture(30, 30, circle(15, 15, 14, GILT), circle(15, 15, 11.3, RED, width=1))
frames["city_corner"] = Picture(
    208, 56, rect(2, -12, 220, 58, WOOD, r=14, width=2), rect(5.5, -12, 220, 54.5, r=11, stroke=GOLD.dark, width=1)
)
frames["city_touch_area"] = Picture(36, 46)
frames["city_marquee"] = Picture(
    540,
    26,
    rect(
        0,
        0,
        540,
        26,
        linear((0, BLACK, 0), (0.04, BLACK, 0.66), (0.96, BLACK, 0.66), (1, BLACK, 0), angle=0),
        stroke=None,
    ),
)
frames["icon_gold"] = Picture(
    28,
    28,
    polygon([(7, 9), (21, 9), (26, 22), (2, 22)], GOLD, width=1.3),
    polygon([(7, 9), (21, 9), (22.5, 13.5), (5.5, 13.5)], lighter(GOLD.light, 0.6), width=1),
    sparkle(21, 7, 5.5),
)
picture("png/ParticleFire.png", Picture(32, 32, glow(16, 16, 16, WHITE)))
