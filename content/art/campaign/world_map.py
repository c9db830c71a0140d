"""The world map: its picture, the marks on its cities, and the places where cities may stand."""

import random

from baker.api import Sheet, picture, table
from baker.draw import *
from content.art.shared.buttons import add_button, button
from content.art.shared.panels import GILT, trimmed

frames = Sheet("wddt")

# In screen coordinates, with y up. The picture has a clearing at each.
TUTORIAL_SITE = (400, 250)
SITES = [
    (105, 385),
    (290, 398),
    (490, 396),
    (685, 372),
    (90, 232),
    (246, 262),
    (560, 258),
    (712, 212),
    (195, 108),
    (372, 98),
    (552, 112),
]
ROADS = [
    (0, 1),
    (1, 2),
    (2, 3),
    (0, 4),
    (4, 5),
    (1, 5),
    (5, -1),
    (-1, 6),
    (2, 6),
    (3, 7),
    (6, 7),
    (5, 8),
    (8, 9),
    (-1, 9),
    (9, 10),
    (6, 10),
]
CITIES_SHOWN = 8
ARRANGEMENTS = 5


def arrangement(number):
    chosen = random.Random(number).sample(SITES, CITIES_SHOWN)
    return {
        "count": len(chosen),
        **{f"city_{index}_{axis}": value for index, site in enumerate(chosen) for axis, value in zip("XY", site)},
    }


table("WorldMapWithCityPosition", {f"city{number}": arrangement(number) for number in range(ARRANGEMENTS)})

GROUNDS = [(x, 480 - y + 30) for x, y in [*SITES, TUTORIAL_SITE]]
RIVER = [(392, -10), (380, 60), (400, 120), (462, 180), (482, 250), (470, 320), (460, 390), (474, 490)]
SEA = "M800 300Q740 330 690 345Q640 365 640 410Q630 450 585 480H800Z"


def curve(points):
    middles = [((x + next_x) / 2, (y + next_y) / 2) for (x, y), (next_x, next_y) in zip(points, points[1:])]
    bends = "".join(f"Q{x} {y} {to_x} {to_y}" for (x, y), (to_x, to_y) in zip(points[1:], middles[1:]))
    return f"M{points[0][0]} {points[0][1]}L{middles[0][0]} {middles[0][1]}{bends}L{points[-1][0]} {points[-1][1]}"


def road(start, end, dice):
    (x, y), (to_x, to_y) = GROUNDS[start], GROUNDS[end]
    return f"M{x} {y}Q{(x + to_x) / 2 + dice.uniform(-18, 18):.0f} {(y + to_y) / 2 + dice.uniform(-18, 18):.0f} {to_x} {to_y}"


def tree(x, y, size):
    return group(
        rod([(0, 0), (0, -6)], WOOD, 1.8, 0.8), circle(0, -11, 7.5, cel(LEAF, 2, 2), width=1), at=(x, y), scale=size
    )


def pine(x, y, size):
    return group(
        path("M0-22L5-13H3L8-3H1.5V0H-1.5V-3H-8L-3-13H-5Z", cel(Tone("#4f9468", "#2c6046"), 3, 0), width=1),
        at=(x, y),
        scale=size,
    )


def mountain(x, y, size):
    return group(
        path("M-26 0L-8-26L-3-22L4-36L28 0Q0 5-26 0Z", STONE.light, width=1.1),
        path("M4-36L28 0Q16 2.5 6 2.6L10-12L3-20Z", STONE.dark, stroke=None),
        path("M4-36L12-24L7-26L3-21L0-26L-2-24Z", WHITE, stroke=None),
        at=(x, y),
        scale=size,
    )


def farmstead(x, y):
    """Small enough for any city to hide it."""
    return group(
        rect(-8, -9, 16, 10, PARCHMENT, width=1),
        rect(-2, -5, 4, 6, WOOD, width=0.8),
        path("M-11-8L-6-17H6L11-8Z", cel(ORANGE, 3, 0), width=1),
        at=(x, y),
    )


def is_free(x, y):
    near_city = any(abs(x - site_x) < 76 and -70 < y - site_y < 48 for site_x, site_y in GROUNDS)
    near_river = any(abs(x - river_x) < 34 and abs(y - river_y) < 48 for river_x, river_y in RIVER)
    return not (near_city or near_river or (x > 600 and y > 300 + (800 - x) * 0.1))


def scenery(dice):
    """Mountains along the northern and western edges, and woods in clumps, from back to front."""
    things = [
        (y, mountain(x, y, dice.uniform(0.8, 1.25)))
        for x, y in [
            *((x + dice.randint(-8, 8), dice.randint(22, 40)) for x in range(10, 800, 36) if not 345 < x < 430),
            (22, 330),
            (58, 352),
            (16, 378),
            (84, 392),
            (772, 150),
            (790, 186),
            (590, 150),
            (190, 150),
        ]
    ]
    for _ in range(90):
        clump_x, clump_y, kind = dice.randint(0, 800), dice.randint(70, 490), dice.choice([tree, pine])
        for _ in range(6):
            x, y = clump_x + dice.randint(-24, 24), clump_y + dice.randint(-14, 14)
            if is_free(x, y):
                things.append((y, kind(x, y, round(dice.uniform(0.8, 1.15), 2))))
    return [shape for _, shape in sorted(things, key=lambda thing: thing[0])]


def realm():
    dice = random.Random(7)
    meadows = [
        glow(
            dice.randint(0, 800),
            dice.randint(0, 480),
            dice.randint(70, 150),
            dice.choice(["#d3d684", "#5f9450"]),
            0.45,
            ry=60,
        )
        for _ in range(26)
    ]
    roads = [road(start, end, dice) for start, end in ROADS]
    waves = [
        line(f"M{x} {y}q5-5 10 0q5-5 10 0", "#d9f1ff", 1.3, opacity=0.7)
        for x, y in ((700, 378), (752, 352), (668, 462), (764, 392))
    ]
    return Picture(
        800,
        480,
        rect(0, 0, 800, 480, Tone("#9dbd6b", "#7ba65a"), stroke=None),
        meadows,
        line(curve(RIVER), SAND.light, 19),
        path(SEA, SKY.dark, stroke=SAND.light, width=14),
        line(curve(RIVER), "#5aa5d6", 13),
        path(SEA, Tone("#5aa5d6", "#3f82bd"), stroke=None),
        line(curve(RIVER), "#a9dcf5", 2, dash="14 22", opacity=0.8),
        waves,
        [line(d, "#8d7a4a", 8, opacity=0.55) for d in roads],
        [line(d, "#e2cd96", 5.5) for d in roads],
        [ellipse(x, y, 25, 9, "#e2cd96", stroke="#a8965f", width=1) + farmstead(x, y) for x, y in GROUNDS],
        scenery(dice),
        rect(2, 2, 796, 476, stroke=WOOD.dark, width=8),
        rect(6.5, 6.5, 787, 467, stroke=GOLD.dark, width=1.5),
    )


def badge(sign, colour):
    """A bubble off centre, since the code places it well to the left of its city."""
    return Picture(
        146, 84, group(path("M35 31L46 45L27 38Z", GILT, width=1.2), medallion(sign, colour, 42), at=(98, 34))
    )


picture("png/realm.jpg", realm())
frames["map_badge_truce"] = badge("flying-flag", SKY)
frames["map_badge_open"] = badge("crossed-swords", RED)
frames["map_name_plate"] = trimmed((144, 24), WOOD, trim="#a87a42", r=6)
add_button(
    frames,
    "map_explore",
    button(140, 48, JADE).plus(icon("spyglass", 28, 23, 26, CREAM, width=1.1), text(86, 30, "Explore", 21)),
)
