"""The battlefields; only the campaign uses the fifth. Each is one picture, a screen wide at the fight's scale, that repeats without a seam."""

import math
import random
from collections import namedtuple

from baker.api import emit, picture
from baker.draw import *

WIDTH, HEIGHT, TILE, REPEATS = 1600, 960, 320, 2
# From the top: the camera never rises above SKY_TOP, and fighters stand below HORIZON.
SKY_TOP, HORIZON = 160, 362

Field = namedtuple("Field", "sky sun ridges ground road scenery litter")


def wrapped(shape, x, y, scale=1, reach=160):
    """The shape with its foot at (x, y), and again at the other edge where it crosses one."""
    return [
        group(shape, at=(x + shift, y), scale=scale)
        for shift in (-WIDTH, 0, WIDTH)
        if -reach < x + shift < WIDTH + reach
    ]


def scatter(dice, count, top, bottom, shapes, scale=(0.8, 1.2), reach=160):
    spots = sorted((dice.uniform(top, bottom), (n + dice.random()) * WIDTH / count) for n in range(count))
    return [wrapped(dice.choice(shapes), x, y, dice.uniform(*scale), reach) for y, x in spots]


def wave(dice, level, swell, harmonics=(2, 3, 5, 9)):
    phases = [dice.uniform(0, math.tau) for _ in harmonics]
    return [
        (
            x,
            level
            + sum(
                swell / (n + 1.5) * math.sin(k * math.tau * x / WIDTH + phase)
                for n, (k, phase) in enumerate(zip(harmonics, phases))
            ),
        )
        for x in range(-16, WIDTH + 17, 16)
    ]


def land(edge, fill, bottom=HORIZON + 30, **style):
    return polygon([*edge, (WIDTH + 16, bottom), (-16, bottom)], fill, **{"stroke": None, **style})


# Things on the horizon, with their foot at the origin.


def cloud(colour):
    puffs = [
        ellipse(x, y, rx, ry, colour, stroke=None)
        for x, y, rx, ry in ((0, 0, 70, 13), (-22, -12, 28, 16), (16, -16, 30, 20), (44, -6, 22, 12))
    ]
    return group(puffs, opacity=0.75)


def mountain(colour, cap):
    light, dark = colour
    return [
        polygon([(-170, 0), (-70, -78), (-48, -70), (0, -128), (60, -66), (84, -74), (170, 0)], light, stroke=None),
        polygon([(0, -128), (60, -66), (84, -74), (170, 0), (30, 0), (8, -46), (18, -80)], dark, stroke=None),
        cap
        and polygon([(0, -128), (34, -93), (18, -96), (8, -82), (-6, -98), (-20, -86), (-30, -92)], cap, stroke=None),
    ]


def mesa(colour):
    light, dark = colour
    return [
        polygon(
            [(-150, 0), (-96, -40), (-84, -104), (52, -108), (64, -70), (92, -66), (104, -34), (150, 0)],
            light,
            stroke=None,
        ),
        polygon(
            [(22, -107), (52, -108), (64, -70), (92, -66), (104, -34), (150, 0), (50, 0), (30, -44)], dark, stroke=None
        ),
        [line([(-88 + y / 6, y), (24, y - 2)], dark, 3, opacity=0.45) for y in (-84, -62)],
    ]


def volcano(colour):
    return [
        glow(0, -120, 90, "#ff7a2e", 0.55),
        mountain(colour, None),
        line("M0 -126L-10 -96L2 -72L-14 -40M-10 -96L-34 -66", "#ff8a3a", 5),
    ]


def shade(width):
    return ellipse(width * 0.15, 0, width, width * 0.24, BLACK, stroke=None, opacity=0.16)


def oak(leaves):
    crown = [
        circle(x, y, r, cel(leaves, 6, 5), width=2.4)
        for x, y, r in ((-22, -46, 23), (22, -46, 23), (0, -68, 28), (0, -44, 20))
    ]
    return [shade(38), rect(-6, -30, 12, 31, cel(TIMBER), r=3, width=2.4), crown]


def pine(needles, snow=None):
    tiers = [
        [
            polygon([(-w, y), (0, y - 44), (w, y)], cel(needles, 9, 0), width=2.4),
            snow
            and polygon([(-w / 2, y - 21), (0, y - 44), (w / 2, y - 21), (3, y - 26), (-4, y - 19)], snow, stroke=None),
        ]
        for w, y in ((33, -14), (26, -38), (19, -60))
    ]
    return [shade(30), rect(-5, -16, 10, 17, WOOD, width=2.4), tiers]


def palm():
    fronds = [
        group(path("M0 0Q26 -22 54 6Q26 -6 0 0Z", cel(LEAF), width=2.2), at=(8, -78), scale=(side, 1), rotate=turn)
        for side in (1, -1)
        for turn in (-42, -4, 30)
    ]
    return [shade(30), rod("M0 0Q-4 -44 8 -78", TIMBER, 8, 2.2), fronds]


def cactus():
    return [
        shade(18),
        rod("M-15 -38V-24Q-15 -18 0 -18M14 -46V-32Q14 -26 0 -26", LEAF, 8, 2.2),
        rod([(0, -3), (0, -54)], LEAF, 12, 2.2),
    ]


def dead_tree():
    return [
        shade(24),
        rod(
            "M0 0L-2 -44L-22 -66L-24 -82M-2 -44L8 -72L4 -94M8 -72L28 -84M-1 -26L22 -44L34 -44",
            Tone("#3d3136", INK),
            6,
            2,
        ),
    ]


def boulder(colour):
    return [
        shade(32),
        polygon([(-30, 0), (-24, -22), (-4, -34), (20, -26), (31, 0)], cel(colour, 12, 2), width=2.4),
        polygon([(18, 4), (23, -10), (38, -12), (45, 4)], cel(colour, 6, 2), width=2.2),
    ]


def tower(x, height, wall, roof):
    top = (
        polygon([(x - 25, -height), (x, -height - 36), (x + 25, -height)], cel(roof, 11, 0), width=2.2)
        if roof
        else polygon(
            [
                (x - 19, 2 - height),
                (x - 19, -height - 20),
                (x - 8, -height - 8),
                (x, -height - 15),
                (x + 19, 2 - height),
            ],
            wall.light,
            width=2.2,
        )
    )
    return [
        rect(x - 19, -height, 38, height, cel(wall, 10, 0), width=2.2),
        top,
        rect(x - 4, 14 - height, 8, 15, NIGHT if roof else ORANGE, r=4, stroke=None),
    ]


def keep(wall, roof):
    """Without a roof it is a ruin."""
    return [
        tower(0, 92, wall, roof),
        [rect(x, -54, 12, 12, wall.light, width=2) for x in range(-56, 50, 20)],
        rect(-70, -45, 140, 45, cel(wall, 0, 8), width=2.2),
        path("M-15 0V-18A15 15 0 0 1 15 -18V0Z", WOOD, width=2.2),
        tower(-76, 64, wall, roof),
        tower(76, 64, wall, roof),
    ]


def camp(colour):
    def tent(x, y):
        return group(
            shade(52),
            polygon([(-48, 0), (-38, -28), (0, -58), (38, -28), (48, 0)], cel(PARCHMENT, 14, 0), width=2.4),
            polygon([(-38, -28), (0, -58), (38, -28)], cel(colour, 14, 0), width=2.4),
            polygon([(-12, 0), (0, -24), (12, 0)], WOOD, width=2),
            at=(x, y),
        )

    flag = [rod([(0, 4), (0, -96)], TIMBER, 3, 2), path("M2 -94H44L33 -81L44 -68H2Z", cel(colour), width=2.2)]
    return [tent(-58, -4), tent(58, -2), flag]


# Things underfoot. They are faint, so that the fighters stand out.


def tuft(colour):
    return path("M-12 0L-15 -13L-6 -5L-2 -19L3 -5L13 -15L10 0Z", colour, stroke=None)


def blossom(colour):
    return [circle(x, y, 3.6, colour, stroke=None) for x, y in ((0, 0), (13, -6), (-10, -9), (22, 4))]


def pebbles(colour):
    return [
        [
            ellipse(x + 1, y + 2, r, r * 0.6, colour.dark, stroke=None),
            ellipse(x, y, r * 0.9, r * 0.52, colour.light, stroke=None),
        ]
        for x, y, r in ((0, 0, 11), (18, 5, 6))
    ]


def ripple(colour):
    return line("M-46 0Q-22 -10 0 -2T46 -4M-20 12Q2 5 26 11", colour, 3.5, opacity=0.6)


def crack(colour, width=3):
    return line("M-38 2L-16 -5L-2 4L18 -3L38 3M-2 4L4 14M-16 -5L-12 -13", colour, width, opacity=0.75)


BIRCH = Tone("#a9c85a", "#5f8f3c")
FIR = Tone("#3f7d5c", "#24503f")
REDROCK = Tone("#d9975c", "#a4623a")
BASALT = Tone("#6d6266", "#443c44")
ICE = Tone("#c2d3e2", "#8aa0b8")

FIELDS = {
    1: Field(
        Tone("#6fb2e6", "#dff0ee"),
        "#fffbe0",
        ([mountain(Tone("#a3bcd4", "#88a3c2"), "#f4f8fc")], "#8fb98a", "#79a860"),
        Tone("#a8c46e", "#729f50"),
        "#cdb87c",
        (keep(STONE, RED), [oak(LEAF), oak(LEAF), oak(BIRCH), pine(FIR), boulder(STONE)], 30),
        [
            tuft("#6a9848"),
            tuft("#6a9848"),
            tuft("#b9d27e"),
            tuft("#b9d27e"),
            blossom("#fbf6dc"),
            blossom("#f6d55c"),
            pebbles(STONE),
        ],
    ),
    2: Field(
        Tone("#6cb4d6", "#fdeabf"),
        "#fff3c4",
        ([mesa(Tone("#e0aa80", "#c58a68"))], "#e6bd84", "#dcae6c"),
        Tone("#ecd39a", "#d3aa68"),
        "#c79c60",
        (keep(SAND, TEAL), [palm(), palm(), cactus(), boulder(REDROCK)], 15),
        [ripple("#c59c5e"), ripple("#f7e6b8"), ripple("#f7e6b8"), pebbles(REDROCK), tuft("#b09a52"), crack("#b88c54")],
    ),
    3: Field(
        Tone("#3a2748", "#e8854a"),
        "#ffc27a",
        ([mountain(Tone("#5c4054", "#463044"), None), volcano(Tone("#54394c", "#3c2a3c"))], "#4e3c48", "#54464c"),
        Tone("#857672", "#5c5156"),
        "#9a8a7c",
        (keep(BASALT, None), [dead_tree(), dead_tree(), boulder(BASALT)], 20),
        [
            crack("#443a42"),
            crack("#443a42"),
            crack("#f08a3c", 2.6),
            pebbles(BASALT),
            tuft("#554a4c"),
            ripple("#93857e"),
        ],
    ),
    4: Field(
        Tone("#7f9fcc", "#eef0f6"),
        "#ffffff",
        ([mountain(Tone("#a9bbd6", "#8398bd"), WHITE)], "#cfdcec", "#dde8f3"),
        Tone("#eef4f9", "#c3d5e6"),
        "#b4c0cf",
        (keep(ICE, BLUE), [pine(FIR, WHITE), pine(FIR, WHITE), pine(FIR, WHITE), boulder(ICE)], 34),
        [ripple("#b3c7dd"), ripple(WHITE), ripple(WHITE), pebbles(ICE), tuft("#a3b3b8")],
    ),
    5: Field(
        Tone("#84bdd0", "#f3f0cc"),
        "#fff6c8",
        ([mountain(Tone("#8fb5a6", "#76a094"), None)], "#5f9470", "#4c8256"),
        Tone("#93b566", "#5d8a4a"),
        "#b09a68",
        (keep(TIMBER, JADE), [oak(LEAF), oak(FIR), oak(ORANGE), pine(FIR), pine(LEAF)], 70),
        [tuft("#527f42"), tuft("#527f42"), tuft("#a9c474"), blossom("#e9a548"), blossom("#b9a4e0"), pebbles(STONE)],
    ),
}


def distance(dice, field):
    peaks, far_hills, near_hills = field.ridges
    return [
        rect(
            0,
            0,
            WIDTH,
            HORIZON,
            linear((0, field.sky.light), (0.42, field.sky.light), (0.9, field.sky.dark)),
            stroke=None,
        ),
        glow(1240, 215, 130, field.sun, 0.8),
        circle(1240, 215, 26, field.sun, stroke=None),
        scatter(dice, 7, SKY_TOP + 25, SKY_TOP + 80, [cloud(mix(field.sky.dark, field.sun))]),
        scatter(dice, 9, HORIZON - 34, HORIZON - 20, peaks, (0.7, 1.2), 220),
        land(wave(dice, HORIZON - 46, 20), far_hills),
        land(wave(dice, HORIZON - 20, 14), near_hills),
    ]


def ground(dice, field):
    patches = [
        [glow(0, 0, 190, colour, 0.5, ry=52)]
        for colour in (lighter(field.ground.light, 0.2), darker(field.ground.dark, 0.06))
    ]
    road = [
        polygon(
            [*wave(dice, 690 - half, 22), *reversed(wave(dice, 690 + half, 22))],
            field.road,
            stroke=None,
            opacity=opacity,
        )
        for half, opacity in ((92, 0.28), (62, 0.42))
    ]
    return [
        land(wave(dice, HORIZON, 8), field.ground, HEIGHT),
        scatter(dice, 26, HORIZON + 70, HEIGHT, patches, (0.7, 1.5), 300),
        road,
        scatter(dice, 60, HORIZON + 24, 590, field.litter, (0.6, 1)),
        scatter(dice, 12, 620, 770, field.litter, (0.6, 0.9)),
        scatter(dice, 46, 790, HEIGHT, field.litter, (0.9, 1.35)),
    ]


def battlefield(number, field):
    dice = random.Random(number)
    landmark, plants, count = field.scenery
    return Picture(
        WIDTH,
        HEIGHT,
        distance(dice, field),
        scatter(dice, count, HORIZON - 26, HORIZON - 10, plants, (0.4, 0.6)),
        wrapped(landmark, 1330, HORIZON - 4, 0.95),
        ground(dice, field),
        scatter(dice, count // 2, HORIZON, HORIZON + 22, plants, (0.65, 1)),
        wrapped(camp(SAND), 250, HORIZON + 26, 0.85),
    )


def tile_map(name):
    columns, rows = WIDTH // TILE, HEIGHT // TILE
    tiles = ",".join(
        str(1 + row * columns + column % columns) for row in range(rows) for column in range(columns * REPEATS)
    )
    tile, grid = f'tilewidth="{TILE}" tileheight="{TILE}"', f'width="{columns * REPEATS}" height="{rows}"'
    return (
        f'<?xml version="1.0" encoding="UTF-8"?>\n<map orientation="orthogonal" {grid} {tile}>\n'
        f'  <tileset firstgid="1" name="{name}" {tile}><image source="{name}.jpg"/></tileset>\n'
        f'  <layer name="ground" {grid}><data encoding="csv">{tiles}</data></layer>\n</map>\n'
    )


for number, field in FIELDS.items():
    # The fight shows its field at half size.
    picture(f"tmx/battlefield_{number}.jpg", battlefield(number, field), shown_at=0.5)
    emit(f"tmx/map_{number:03}.tmx", tile_map(f"battlefield_{number}"))
