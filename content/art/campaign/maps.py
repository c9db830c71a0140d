"""The five landscapes of the battle maps, and the views of them on the campaign's cards. The first is the world map too."""

import math
import random
from collections import namedtuple

from baker.api import Sheet, picture
from baker.draw import *
from content.art.campaign.frames import BATTLE_CARD
from content.art.campaign.scenery import *
from content.tables.campaign import route_of
from content.tables.story import BATTLES

WIDTH, HEIGHT = 800, 480
WATER, ICE, LAVA = Tone("#7cc4e4", "#3f86b8"), Tone("#d5f0fa", "#8cc0dc"), Tone("#ffd25e", "#e2521c")
SNOW, WHEAT, AUTUMN = Tone("#ffffff", "#c3d3e6"), Tone("#ecd071", "#bf9a3c"), Tone("#d9a441", "#a2652a")

# A river is (width, points); a pool is (x, y, rx, ry); a grove is (x, y, rx, ry, count, pieces), strewn over that oval.
Land = namedtuple("Land", "ground bank water rivers pools groves strewn landmarks")

GREY_PEAK, WHITE_PEAK = mountain(STONE, SNOW), mountain(Tone("#a9b6c8", "#66758f"), SNOW)
BLACK_PEAK = mountain(Tone("#6b5d60", "#3a3037"))
WOODS = [oak(), oak(), oak(Tone("#86b653", "#4b7f3a")), pine()]
DUNE = hill(Tone("#efd49a", "#c69a58"))

LANDS = [
    Land(
        Tone("#b3cb78", "#83a95b"),
        "#dfd39a",
        WATER,
        [
            (20, [(300, -20), (345, 90), (325, 200), (335, 300), (300, 400), (350, 500)]),
            (11, [(820, 120), (690, 150), (610, 235), (590, 350), (480, 425), (320, 420)]),
        ],
        [(70, 110, 62, 30)],
        [
            (560, 55, 200, 40, 10, [GREY_PEAK]),
            (170, 50, 110, 45, 30, WOODS),
            (40, 230, 60, 70, 20, WOODS),
            (750, 400, 80, 70, 30, WOODS),
            (170, 440, 110, 35, 7, [field(WHEAT), field(LEAF), cottage()]),
            (440, 130, 60, 40, 10, WOODS),
            (590, 450, 80, 25, 4, [field(WHEAT), cottage(BLUE)]),
        ],
        [(60, tuft("#5f8c4c")), (9, hill(GRASS)), (10, oak()), (5, boulder())],
        [((66, 116), boat()), ((334, 128), boat())],
    ),
    Land(
        Tone("#8fb566", "#5d8f4f"),
        "#b9c281",
        WATER,
        [(13, [(-20, 260), (90, 275), (200, 225), (310, 130), (330, 60), (390, -20)])],
        [(410, 400, 70, 28)],
        [
            (150, 60, 190, 70, 80, WOODS),
            (600, 60, 220, 60, 85, [*WOODS, oak(AUTUMN)]),
            (80, 400, 120, 90, 60, [pine(), pine(), oak()]),
            (770, 260, 50, 120, 35, WOODS),
            (690, 410, 110, 55, 12, [field(WHEAT), field(LEAF), field(WHEAT), cottage()]),
            (400, 320, 60, 40, 10, WOODS),
            (540, 190, 45, 60, 12, WOODS),
            (290, 450, 80, 30, 16, WOODS),
        ],
        [(50, tuft("#3f6f3c")), (25, oak()), (6, boulder())],
        [],
    ),
    Land(
        Tone("#f0d9a0", "#d6ab68"),
        "#fbf3dc",
        Tone("#8fe0d6", "#3aa3b0"),
        [],
        [(735, 215, 40, 19), (250, 410, 85, 26), (420, 90, 34, 15)],
        [
            (150, 70, 170, 55, 9, [mesa()]),
            (650, 65, 150, 45, 8, [mesa()]),
            (735, 205, 70, 45, 11, [palm()]),
            (420, 85, 70, 40, 9, [palm(), palm(), tent()]),
            (530, 410, 80, 40, 5, [tent(), tent(), palm()]),
            (50, 400, 60, 50, 3, [mesa()]),
        ],
        [(36, DUNE), (14, boulder(Tone("#d9a671", "#a26d43"))), (25, tuft("#a98a48"))],
        [],
    ),
    Land(
        Tone("#f3f7fb", "#c6d6e8"),
        WHITE,
        ICE,
        [(12, [(170, -20), (150, 110), (195, 250), (250, 370), (230, 500)])],
        [(545, 400, 100, 36), (410, 140, 52, 22)],
        [
            (520, 60, 300, 50, 22, [WHITE_PEAK]),
            (60, 110, 70, 90, 7, [WHITE_PEAK]),
            (750, 400, 80, 70, 32, [pine(snowy=True)]),
            (100, 440, 130, 40, 30, [pine(snowy=True)]),
            (745, 170, 60, 50, 18, [pine(snowy=True)]),
            (340, 430, 70, 45, 14, [pine(snowy=True), pine(snowy=True), cottage(SNOW)]),
        ],
        [(18, hill(SNOW)), (22, pine(snowy=True)), (9, boulder(STEEL))],
        [],
    ),
    Land(
        Tone("#8d7d76", "#54474b"),
        "#33272b",
        LAVA,
        [
            (9, [(420, 70), (470, 150), (478, 260), (520, 380), (490, 500)]),
            (7, [(-20, 190), (110, 170), (205, 245), (250, 380), (200, 500)]),
        ],
        [(730, 420, 60, 22)],
        [
            (160, 65, 190, 45, 12, [BLACK_PEAK]),
            (680, 70, 140, 55, 10, [BLACK_PEAK]),
            (370, 430, 90, 35, 6, [ruin(), dead_tree()]),
            (70, 420, 80, 50, 12, [dead_tree(), dead_tree(), ruin()]),
        ],
        [(34, dead_tree()), (18, boulder(IRON)), (5, ruin()), (24, glow(0, 0, 5, "#ff9a3c", 0.8))],
        [((415, 112), group(volcano(), scale=1.35))],
    ),
]


def _curve(points, steps=14):
    """A smooth line through the points."""
    ends = [points[0], *points, points[-1]]
    for a, b, c, d in zip(ends, ends[1:], ends[2:], ends[3:]):
        for t in (step / steps for step in range(steps + 1)):
            yield tuple(
                b[i]
                + t
                * (c[i] - a[i] + t * (2 * a[i] - 5 * b[i] + 4 * c[i] - d[i] + t * (3 * (b[i] - c[i]) + d[i] - a[i])))
                / 2
                for i in (0, 1)
            )


def _shore(x, y, rx, ry, dice):
    corners = [
        (x + rx * reach * math.cos(turn * math.pi / 4), y + ry * reach * math.sin(turn * math.pi / 4))
        for turn in range(8)
        for reach in [dice.uniform(0.82, 1.1)]
    ]
    return list(_curve(corners + corners[:3]))[15:-15]


def _waters(land, rivers, shores):
    layers = []
    for colour, spread in (
        (land.bank, 11),
        (darker(land.water.dark, 0.25), 2.4),
        (land.water.dark, 0),
        (mix(*land.water), -5),
    ):
        layers += [line(points, colour, width + spread) for width, points in rivers]
        layers += [polygon(shore, colour, stroke=colour, width=spread + 5) for shore in shores]
    ripples = [line(points, land.water.light, 1.4, dash="7 19") for _, points in rivers]
    waves = [
        line(f"M{x + dx * rx:g} {y + dy * ry:g}q4-3 8 0t8 0", land.water.light, 1.3)
        for x, y, rx, ry in land.pools
        for dx, dy in ((-0.6, -0.1), (0.1, -0.4), (0.15, 0.4))
    ]
    return [layers, ripples, waves]


def _kept_clear(number):
    """Circles (x, y, radius) round the cities and roads of the battles that are fought in this landscape."""
    for battle_id, battle in BATTLES.items():
        if battle.background == number:
            route = [(x, HEIGHT - y) for x, y in route_of(battle_id)]
            yield from ((x, y + 14, 66) for x, y in route)
            yield from ((x, y + 12, 34) for x, y in _curve(route, 8))


def landscape(number):
    land, dice = LANDS[number], random.Random(number)
    rivers = [(width, list(_curve(points))) for width, points in land.rivers]
    shores = [_shore(*pool, dice) for pool in land.pools]
    taken = [*_kept_clear(number), *((x, y + 4, width / 2 + 16) for width, points in rivers for x, y in points)]
    taken += [(x, y - 20, 62) for (x, y), _ in land.landmarks]
    standing = list(land.landmarks)

    def plant(piece, somewhere):
        room = 27 if piece in (GREY_PEAK, WHITE_PEAK, BLACK_PEAK, DUNE, mesa(), field(WHEAT), field(LEAF)) else 7
        for _ in range(30):
            x, y = somewhere()
            in_water = any(
                math.hypot((x - px) / (rx + 8 + room), (y - py - 4) / (ry + 12)) < 1 for px, py, rx, ry in land.pools
            )
            if not in_water and all(math.hypot(x - tx, y - ty) > radius + room / 2 for tx, ty, radius in taken):
                taken.append((x, y, room * 1.3))
                return standing.append(((round(x), round(y)), group(piece, scale=round(dice.uniform(0.85, 1.2), 2))))

    def within(x, y, rx, ry):
        reach, turn = math.sqrt(dice.random()), dice.uniform(0, math.tau)
        return x + rx * reach * math.cos(turn), y + ry * reach * math.sin(turn)

    def anywhere():
        return dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT)

    for *oval, count, pieces in land.groves:
        for _ in range(count):
            plant(dice.choice(pieces), lambda: within(*oval))
    for count, piece in land.strewn:
        for _ in range(count):
            plant(piece, anywhere)

    patches = [
        glow(
            *anywhere(),
            dice.uniform(70, 150),
            dice.choice([lighter(land.ground.light, 0.15), land.ground.dark]),
            0.6,
            ry=dice.uniform(35, 70),
        )
        for _ in range(40)
    ]
    pieces = [group(piece, at=foot) for foot, piece in sorted(standing, key=lambda each: each[0][1])]
    return Picture(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, mix(*land.ground, 0.35), stroke=None),
        patches,
        _waters(land, rivers, shores),
        pieces,
    )


BORDER = [
    rect(0, 0, WIDTH, HEIGHT, radial((0.62, INK, 0), (1, INK, 0.4), radius=0.74), stroke=None),
    rect(2, 2, WIDTH - 4, HEIGHT - 4, stroke=WOOD.dark, width=6),
    rect(5.5, 5.5, WIDTH - 11, HEIGHT - 11, stroke=GOLD.dark, width=1.4),
]
# The top-left corner of the part that a battle's card shows.
CARD_VIEWS = [(270, 0), (20, 20), (330, 10), (300, 0), (230, 0)]

frames = Sheet("wddt")
for number, (left, top) in enumerate(CARD_VIEWS):
    drawn = landscape(number)
    picture(f"png/worldMap{number or ''}.png", drawn.plus(BORDER))
    view = Picture(292, 142, group(drawn, at=(-left * 0.8, -top * 0.8), scale=0.8))
    frames[f"battle_card_{number}"] = Picture(300, 150, group(view, at=(4, 4)), BATTLE_CARD)
