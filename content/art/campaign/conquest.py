"""The map of the nine states: the painted land, one overlay for each state drawn from its touch area, and their emblems.

The touch areas are the game's own (the conquest map's table); the overlays are filled from the same points, so that a
state lights up exactly where a touch opens it. Points are in map coordinates, with y up.
"""

import random

from baker.api import Sheet, picture
from baker.draw import *
from baker.draw import _define
from content.art.campaign.world_map import mountain, pine, tree
from content.art.shared.buttons import worded_tab

frames = Sheet("conquest")

# By city index: the state's touch area, its icon, its emblem and its tone.
REGIONS = [
    [(0, 478), (183, 476), (181, 424), (217, 438), (253, 432), (276, 382), (262, 330), (185, 294), (99, 347), (5, 424)],
    [
        (187, 478),
        (735, 477),
        (590, 466),
        (482, 437),
        (448, 382),
        (415, 317),
        (273, 328),
        (261, 425),
        (209, 434),
        (191, 444),
    ],
    [
        (387, 322),
        (448, 332),
        (482, 442),
        (600, 465),
        (788, 478),
        (770, 465),
        (671, 376),
        (548, 311),
        (473, 294),
        (433, 291),
    ],
    [
        (158, 208),
        (150, 231),
        (175, 252),
        (245, 265),
        (267, 247),
        (354, 254),
        (380, 234),
        (407, 240),
        (425, 189),
        (409, 152),
        (369, 164),
        (316, 134),
        (263, 145),
        (238, 180),
        (181, 188),
    ],
    [
        (190, 254),
        (206, 271),
        (199, 304),
        (261, 330),
        (345, 319),
        (398, 304),
        (467, 286),
        (532, 306),
        (569, 300),
        (590, 202),
        (633, 173),
        (619, 139),
        (562, 136),
        (436, 126),
        (419, 155),
        (413, 224),
        (402, 239),
        (351, 253),
        (261, 248),
        (237, 267),
        (217, 259),
    ],
    [
        (576, 305),
        (603, 321),
        (698, 388),
        (740, 361),
        (794, 393),
        (796, 351),
        (759, 338),
        (741, 300),
        (796, 270),
        (794, 198),
        (723, 196),
        (703, 176),
        (661, 191),
        (624, 180),
        (585, 232),
        (580, 286),
    ],
    [
        (10, 9),
        (35, 75),
        (81, 70),
        (101, 116),
        (169, 154),
        (161, 185),
        (242, 182),
        (269, 146),
        (319, 136),
        (378, 162),
        (427, 144),
        (409, 105),
        (324, 4),
    ],
    [(335, 10), (430, 127), (553, 123), (571, 139), (592, 131), (626, 41), (608, 7)],
    [
        (615, 8),
        (628, 42),
        (601, 105),
        (593, 140),
        (625, 147),
        (636, 180),
        (669, 189),
        (712, 179),
        (754, 199),
        (795, 195),
        (795, 6),
    ],
]
ICONS = [(168, 400), (364, 425), (557, 384), (305, 206), (487, 223), (680, 265), (205, 82), (487, 65), (709, 97)]
# The same names as the map's texts, by city index.
NAMES = ["Reedmark", "Dunmoor", "Saltcoast", "Westmarch", "Crownlands", "Eastwold", "Mistfen", "Stormcrest", "Sunreach"]
EMBLEMS = ["wheat", "sheep", "anchor", "crossed-swords", "crown", "grapes", "pine-tree", "mountains", "sun"]
TONES = [GOLD, GRASS, TEAL, RED, PURPLE, ROSE, LEAF, STEEL, ORANGE]
# The ground of each state, under its overlay.
GROUNDS = ["#c9c27a", "#9fb36a", "#b9c98c", "#a9a774", "#c8b77f", "#b4b56e", "#86a070", "#a3a089", "#d7c28a"]
NAME_RISE = 34  # the name stands above the icon; the owner's name goes below it
OWNER_OFFSET = (27, -30)


def flipped(points):
    return [(x, 480 - y) for x, y in points]


def contains(region, x, y):
    """The game's test: an edge counts when exactly one of its ends lies above the point."""
    inside = False
    for (x1, y1), (x2, y2) in zip(region, region[-1:] + region[:-1]):
        if (y1 > y) != (y2 > y) and x1 + (y - y1) * (x2 - x1) / (y2 - y1) >= x:
            inside = not inside
    return inside


def kept_clear(index, x, y):
    icon_x, icon_y = ICONS[index]
    spots = [
        (icon_x, icon_y, 34),
        (icon_x, icon_y + NAME_RISE, 40),
        (icon_x + OWNER_OFFSET[0], icon_y + OWNER_OFFSET[1], 40),
    ]
    return any(abs(x - sx) < r * 1.4 and abs(y - sy) < r * 0.7 for sx, sy, r in spots)


def inner_points(index, dice, count):
    region = REGIONS[index]
    xs, ys = [x for x, _ in region], [y for _, y in region]
    found = []
    for _ in range(count * 30):
        x, y = dice.uniform(min(xs) + 8, max(xs) - 8), dice.uniform(min(ys) + 8, max(ys) - 8)
        near_edge = not all(contains(region, x + dx, y + dy) for dx, dy in ((14, 0), (-14, 0), (0, 14), (0, -14)))
        if contains(region, x, y) and not near_edge and not kept_clear(index, x, y):
            found.append((x, 480 - y))
        if len(found) == count:
            break
    return found


def field(x, y, dice):
    return group(
        rect(-9, -5, 18, 10, Tone("#e7cf6a", "#c9a844"), width=0.8),
        line("M-7 -2H7M-7 1H7", "#a98a33", 0.7),
        at=(x, y),
        rotate=dice.randint(-20, 20),
    )


def hill(x, y, dice):
    return group(
        path("M-16 0Q-6-14 0-13Q8-12 16 0Z", Tone("#9aab5c", "#6f8442"), width=1),
        at=(x, y),
        scale=dice.uniform(0.8, 1.2),
    )


def waves(x, y, dice):
    return line(f"M{x - 10:.0f} {y:.0f}q5-4 10 0q5-4 10 0", "#e8f6ff", 1.3, opacity=0.8)


def tower(x, y, dice):
    return group(rect(-4, -14, 8, 14, STONE, width=0.9), path("M-6-14H6L0-21Z", cel(RED, 2, 0), width=0.9), at=(x, y))


def reeds(x, y, dice):
    return group(
        ellipse(0, 0, 11, 4, "#6aa3a8", stroke=None, opacity=0.8),
        line("M-4 0V-9M0 0V-12M4 0V-8", "#4f6b3a", 1.2),
        at=(x, y),
    )


def dune(x, y, dice):
    return group(path("M-14 0Q-4-9 0-8Q6-7 14 0Z", Tone("#ecd391", "#c9a55e"), width=0.8), at=(x, y))


def scattered(kind, scale=1.0):
    return lambda x, y, dice: kind(x, y, scale * round(dice.uniform(0.85, 1.15), 2))


# By city index: what grows or stands in each state, and how much of it.
SCENERY = [
    ([field, field, scattered(tree)], 16),
    ([hill, hill, scattered(tree)], 16),
    ([waves, scattered(tree), hill], 14),
    ([tower, scattered(pine), hill], 13),
    ([scattered(tree), field, tower], 16),
    ([scattered(tree), scattered(tree), field], 14),
    ([reeds, scattered(pine), reeds], 18),
    ([scattered(mountain, 0.75), scattered(pine)], 10),
    ([dune, dune, scattered(tree)], 12),
]


def land():
    dice = random.Random(24)
    regions = []
    things = []
    # The first areas that the game tests lie on top, where two overlap.
    for index, region in reversed(list(enumerate(REGIONS))):
        regions.append(polygon(flipped(region), GROUNDS[index], stroke="#6e5a38", width=1.5))
        kinds, count = SCENERY[index]
        for number, (x, y) in enumerate(inner_points(index, dice, count)):
            things.append((y, kinds[number % len(kinds)](x, y, dice)))
    capital_x, capital_y = 487, 480 - 223
    castle = group(icon("castle", 0, 0, 44, Tone("#f2ead2", "#b9ad8c"), width=1.2), at=(capital_x - 50, capital_y + 8))
    meadows = [
        glow(dice.randint(0, 800), dice.randint(0, 480), dice.randint(50, 110), "#f6f0c8", 0.25, ry=40)
        for _ in range(18)
    ]
    return Picture(
        800,
        480,
        rect(0, 0, 800, 480, Tone("#7fa35c", "#6b8f4e"), stroke=None),
        regions,
        meadows,
        [shape for _, shape in sorted(things, key=lambda thing: thing[0])],
        castle,
        [polygon(flipped(region), None, stroke="#3f2f1a", width=1.2, dash="6 5", opacity=0.55) for region in REGIONS],
        rect(2, 2, 796, 476, stroke=WOOD.dark, width=8),
        rect(6.5, 6.5, 787, 467, stroke=GOLD.dark, width=1.5),
    )


def claimed(index, *shapes):
    """The shapes where a touch opens this state: inside its area, and outside every area that the game tests first."""
    inside = polygon(flipped(REGIONS[index]), WHITE, stroke=None) + "".join(
        polygon(flipped(earlier), BLACK, stroke=None) for earlier in REGIONS[:index]
    )
    mask = _define("mask", 'maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="480"', inside)
    return f'<g mask="{mask}">{"".join(shapes)}</g>'


def overlay(index):
    """The whole map's size, so that one entry places every state; clear outside the state's area."""
    light, dark = TONES[index].light, TONES[index].dark
    icon_x, icon_y = ICONS[index]
    points = flipped(REGIONS[index])
    return Picture(
        800,
        480,
        claimed(
            index,
            polygon(points, light, stroke=None, opacity=0.26),
            polygon(points, None, stroke=WHITE, width=3.5, opacity=0.55),
            polygon(points, None, stroke=dark, width=1.5, opacity=0.9),
        ),
        text(icon_x, 480 - icon_y - NAME_RISE + 6, NAMES[index], 17, CREAM, INK, width=3.2),
    )


picture("png/conquest_map.jpg", land())
for index in range(9):
    frames[f"state_region_{index + 1}"] = overlay(index)
    frames[f"state_emblem_{index + 1}"] = medallion(EMBLEMS[index], TONES[index], 48)

worded_tab(frames, "conquest_tab_asktripod", "State", "wide")
worded_tab(frames, "conquest_tab_forging", "Refine", "wide")
