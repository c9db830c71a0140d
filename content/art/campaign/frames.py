"""The campaign's cards, map marks and dialogue box, and the face-off before a fight."""

import random

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.buttons import add_button
from content.art.shared.panels import GILT, corners, inset, sunken, trimmed

frames = Sheet("wddt")

# The campaign screen

BATTLE_CARD = Picture(
    300,
    150,
    rect(4, 4, 292, 44, linear((0, INK, 0.75), (1, INK, 0)), stroke=None),
    rect(4, 114, 292, 32, NIGHT.light, stroke=None, opacity=0.88),
    line([(4, 114), (296, 114)], GOLD.dark, 1.2),
    inset((300, 150), 3.5, r=5, width=6),
    inset((300, 150), 3.5, r=5, stroke=GILT, width=3),
    corners(300, 150, path("M1 7Q1 1 7 1H20L1 20Z", GILT, width=1.1)),
)
frames["battle_card"] = BATTLE_CARD
frames["battle_lock"] = medallion("padlock", IRON, 56)
frames["battle_won"] = medallion("laurels-trophy", RED, 56)

for name, words, sign in (("campaign", "Campaign", "crossed-swords"), ("tower", "Tower", "tower-flag")):
    for state, cloth, ink in (("", WOOD, "#d9c7a0"), ("_selected", RED, CREAM)):
        frames[f"tab_{name}{state}"] = Picture(
            164,
            44,
            path("M2 44V12Q2 2 12 2H152Q162 2 162 12V44Z", cloth),
            line("M6 43V13Q6 6 13 6H151Q158 6 158 13V43", GOLD.dark, 1.2),
            icon(sign, 28, 25, 24, GOLD, width=1),
            text(98, 32, words, 21, ink),
        )

# The battle map

frames["road_mark"] = Picture(18, 11, rect(1.5, 2, 15, 7, Tone(CREAM, GOLD.dark), r=3.5, width=1.3))
frames["city_ring"] = Picture(
    120,
    120,
    glow(60, 60, 60, "#fff0b8", 0.75),
    circle(60, 60, 52, stroke=INK, width=6, dash="27.2 13.6"),
    circle(60, 60, 52, stroke=GOLD.light, width=3.4, dash="27.2 13.6"),
)
frames["city_name_plate"] = trimmed((124, 26), WOOD, r=6)
frames["city_target"] = medallion("crossed-swords", RED, 34)
add_button(frames, "home", medallion("castle", BLUE, 64))

# The story dialogue

frames["story_corner"] = Picture(26, 26, path("M1 7Q1 1 7 1H25L19 8H13Q12 12 8 13V19L1 25Z", GILT, width=1.1))
frames["story_edge_across"] = Picture(620, 6, rect(-2, 1, 624, 4, GILT, width=1))
frames["story_edge_down"] = Picture(6, 90, rect(1, -2, 4, 94, "#e8b84e", width=1))
frames["story_box"] = Picture(
    660,
    124,
    rect(2, 2, 656, 120, NIGHT, stroke=None, opacity=0.94),
    polygon([(626, 100), (642, 100), (634, 110)], GOLD, width=1),
)


def portrait_frame(size, cloth):
    return Picture(
        size,
        size,
        inset(size, 4.5, r=5, width=8),
        inset(size, 4.5, r=5, stroke=cloth, width=5.4),
        inset(size, 7.6, r=2, stroke=GOLD.light, width=1),
        corners(size, size, path("M1 7Q1 1 7 1H24L18 8H12L8 12V18L1 24Z", GILT, width=1.1)),
    )


frames["story_portrait_frame"] = portrait_frame(140, WOOD)

# The face-off

for side, cloth in (("ours", OURS), ("enemy", ENEMY)):
    frames[f"duel_frame_{side}"] = portrait_frame(148, cloth)
    frames[f"duel_name_{side}"] = trimmed((180, 28), Tone(mix(*cloth), darker(cloth.dark)))
# The hero's name goes in the very middle, so the top third is empty.
frames["duel_info"] = Picture(
    180, 84, group(sunken((164, 34), NIGHT), at=(8, 50)), group(trimmed((180, 28), WOOD), at=(0, 28))
)
frames["duel_crest"] = medallion("crossed-swords", RED, 64)
frames["duel_holdings"] = Picture(124, 34, sunken((124, 34), NIGHT), icon("tower-flag", 24, 17, 24, GOLD, width=1))
frames["duel_words"] = Picture(
    420,
    76,
    path(
        "M10 14H256L268 2L280 14H410Q418 14 418 22V66Q418 74 410 74H10Q2 74 2 66V22Q2 14 10 14Z",
        Tone("#f9edcc", "#e9d3a2"),
    ),
)

for number in range(1, 7):
    frames[f"u_01_419_0{number}"] = Picture(
        130,
        130,
        glow(65, 65, 60 + number % 3 * 2, "#ff9a3c", 0.85),
        group(
            star(65, 65, 60, radial((0, "#fff6cf", 1), (1, "#ffc83c", 0.1)), points=18, inner=0.55, stroke=None),
            rotate=-number * 20 / 6,
            about=(65, 65),
        ),
        text(47, 78, "V", 64, GOLD, width=7),
        text(84, 94, "S", 64, GOLD, width=7),
    )


def host(cloth, seed):
    """The left half of the battlefield: ranks of spears and banners against the sky."""
    dice = random.Random(seed)
    shapes = [
        rect(
            0, 0, 400, 340, linear(darker(cloth.dark, 0.45), cloth.dark, mix(cloth.light, "#ffd9a0", 0.25)), stroke=None
        )
    ]
    for ground, share in ((236, 0.3), (266, 0.55), (298, 0.78)):
        colour = darker(cloth.dark, share)
        for x in range(-6, 400, 15):
            y, tip = ground + dice.uniform(-3, 3), dice.uniform(52, 70)
            shapes += [
                circle(x, y - 10, 5.5, colour, stroke=None),
                rect(x - 9, y - 5, 18, 120, colour, r=6, stroke=None),
                line([(x + 7, y), (x + 15, y - tip)], colour, 1.5),
                star(x + 15, y - tip, 4.5, colour, points=2, inner=0.5, stroke=None),
            ]
            if dice.random() < 0.16:
                shapes.append(path(f"M{x + 14} {y - tip + 6:g}q-14-4-28 3l7 6l-8 8q14-6 27-2Z", colour, stroke=None))
    return shapes


SPLIT = [(372, 0), (338, 120), (366, 150), (322, 340)]
FIELD = rect(1, 1, 698, 338, WHITE, r=6, stroke=None)
picture(
    "png/battlefield.png",
    Picture(
        700,
        340,
        clip(
            FIELD,
            group(host(ENEMY, 2), at=(700, 0), scale=(-1, 1)),
            clip(polygon([(0, 0), *SPLIT, (0, 340)], WHITE), host(OURS, 1)),
            blur(5, line(SPLIT, "#ffd76a", 8, opacity=0.6)),
            line(SPLIT, "#fff6cf", 1.6),
        ),
        rect(1, 1, 698, 338, r=6),
    ),
)
