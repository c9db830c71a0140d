"""The title's painting: a citadel on its crag at sunset, and a commander who watches his army come home.

The opening zooms in on (917, 377), so the keep stands there. The logo covers the top-left and the buttons the
bottom-right, so both stay quiet.
"""

import math
import random

from baker.api import picture
from baker.draw import *

WIDTH, HEIGHT = 1600, 960
SUN = (1130, 452)
WATER_LINE = 668
HAZE, SUNLIGHT, LAMP, DUSK = "#e9926c", "#ffd590", "#ffe08a", "#140f24"
WALL_LIT, WALL_SHADE, ROOF_LIT, ROOF_SHADE = "#f0b47e", "#7d5670", "#d2503a", "#5a2440"

dice = random.Random(7)
between = dice.uniform


def flat(points, fill, opacity=1):
    return polygon(points, fill, stroke=None, opacity=opacity)


def block(x, y, w, h, fill, **style):
    return rect(x, y, w, h, fill, stroke=None, **style)


def dab(x, y, length, thickness, colour, opacity, turn=0):
    """One stroke of the brush."""
    d = f"M{x - length:.0f} {y:.1f}q{length * 0.8:.1f} {-thickness * 2:.1f} {2 * length:.1f} 0q{-length * 1.2:.1f} {thickness * 2:.1f} {-2 * length:.1f} 0Z"
    stroke = path(d, colour, stroke=None, opacity=round(opacity, 2))
    return group(stroke, rotate=turn, about=(x, y)) if turn else stroke


def rough(points, amount, rounds=4):
    """The line through the points, broken up like rock."""
    for _ in range(rounds):
        broken = points[:1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            reach = math.hypot(x1 - x0, y1 - y0) * amount
            broken += [((x0 + x1) / 2 + between(-reach, reach) / 2, (y0 + y1) / 2 + between(-reach, reach)), (x1, y1)]
        points = broken
    return points


def nearness_to_sun(x, y):
    return max(0, 1 - math.hypot(x - SUN[0], (y - SUN[1]) * 1.6) / 1000)


def sky():
    colours = linear(
        (0, "#171c4a"), (0.25, "#3a3270"), (0.5, "#94497c"), (0.7, "#ea7f5c"), (0.86, "#ffc177"), (1, "#ffdf9c")
    )
    yield block(0, 0, WIDTH, 600, colours)
    yield glow(100, 120, 900, "#12163e", 0.75, ry=520)
    for _ in range(110):
        x, y = between(0, WIDTH), between(0, 260)
        yield circle(x, y, between(0.6, 1.7), CREAM, stroke=None, opacity=max(0, 0.9 - y / 300 - nearness_to_sun(x, y)))
    yield glow(*SUN, 760, "#ffae5e", 0.8, ry=430)
    beams = [
        flat([SUN, polar(*SUN, 900, angle), polar(*SUN, 900, angle + between(3, 8))], BLACK)
        for angle in range(-88, 88, 15)
    ]
    yield clip(beams, glow(*SUN, 800, SUNLIGHT, 0.17))
    yield glow(*SUN, 250, "#fff1bd", 1)
    yield circle(*SUN, 66, "#fffbe2", stroke=None)
    for _ in range(420):
        x, y = between(0, WIDTH), between(60, 520)
        yield dab(
            x,
            y,
            between(40, 150),
            between(2, 7),
            mix("#6a4a92", SUNLIGHT, nearness_to_sun(x, y)),
            between(0.03, 0.1),
            -3,
        )


def cloud(x, y, length, height):
    """A bank of strokes, dark above and lit from beneath."""
    warmth = nearness_to_sun(x, y)
    shade, lit = mix("#332c62", "#b25a7c", warmth), mix("#b8587c", "#ffe0a0", min(1, warmth * 1.35))
    strokes = sorted((between(0, 1), dice.triangular(-1, 1)) for _ in range(int(length / 2.2)))
    for depth, across in strokes:
        rise = height * (1 - depth) * (1 - abs(across)) ** 0.8
        yield dab(
            x + across * length,
            y - rise - across * 12 + between(-4, 4),
            between(0.1, 0.3) * length,
            between(3, 4 + 9 * (1 - depth)),
            mix(shade, lit, depth**2.2),
            between(0.25, 0.6),
            between(-5, 0),
        )


def mountain(x, top, half, base, shade, lit, snow=None):
    summit = (x, top)
    left = rough([(x - half, base), (x - half * 0.4, top + (base - top) * between(0.35, 0.55)), summit], 0.11)
    right = rough([summit, (x + half * 0.45, top + (base - top) * between(0.35, 0.55)), (x + half, base)], 0.11)
    spine = rough(
        [summit, (x + between(-0.15, 0.15) * half, (top + base) / 2), (x + between(-0.2, 0.2) * half, base)], 0.3
    )
    towards_sun = 1 if x < SUN[0] else -1
    sunny_side = flat(spine + (right[::-1] if towards_sun > 0 else left), lit)
    outline = flat(left + right, BLACK)
    gullies = []
    for _ in range(46):
        across = between(-1, 1)
        y = top + (base - top) * between(abs(across) * 0.8 + 0.08, 1)
        gullies.append(
            dab(
                x + across * half * 0.8,
                y,
                between(14, 44),
                between(1.5, 5),
                dice.choice([shade, shade, lit]),
                between(0.3, 0.7),
                math.copysign(between(42, 68), across),
            )
        )
    snow_line = top + (base - top) * 0.3
    cap = flat(
        [
            (x - half, top - 30),
            *[(x + step * 13, snow_line + between(-26, 22)) for step in range(-12, 13)],
            (x + half, top - 30),
        ],
        BLACK,
    )
    snowy = snow and clip(
        cap,
        block(x - half, top - 30, 2 * half, base, mix(snow, shade, 0.6)),
        flat(spine + (right[::-1] if towards_sun > 0 else left), snow),
    )
    return flat(left + right, shade), clip(outline, sunny_side, snowy, gullies)


def mist(top, bottom, colour, opacity):
    return block(0, top, WIDTH, bottom - top, linear((0, colour, 0), (1, colour, opacity)))


def pine(x, foot, height, colour, rim=None):
    tiers = max(4, int(height / 15))

    def side(sign):
        for tier in range(1, tiers + 1):
            y, reach = foot - height * (1 - 0.93 * tier / tiers), height * 0.25 * (tier / tiers) ** 0.9 * between(
                0.75, 1.15
            )
            yield from [(x + sign * reach, y + between(0, height / 50)), (x + sign * reach * 0.42, y - height / 90)]

    outline = [
        (x, foot - height),
        *side(1),
        (x + height / 60, foot + 3),
        (x - height / 60, foot + 3),
        *list(side(-1))[::-1],
    ]
    outline = [(round(px, 1), round(py, 1)) for px, py in outline]
    return rim and group(flat(outline, rim), at=(1.6 if x < SUN[0] else -1.6, -1)), flat(outline, colour)


def wooded_ridge(points, bottom, colour, tree_height, rim=None):
    crest = rough(points, 0.04)
    yield flat([*crest, (crest[-1][0], bottom), (crest[0][0], bottom)], colour)
    for x, y in crest:
        if dice.random() < 0.85:
            yield pine(x + between(-6, 6), y + between(3, 12), tree_height * between(0.55, 1.2), colour, rim)


def distance():
    for x, top, half in [
        (60, 400, 260),
        (330, 372, 250),
        (760, 440, 230),
        (1010, 492, 190),
        (1290, 470, 200),
        (1560, 380, 260),
    ]:
        yield mountain(x, top, half, 600, "#a5648a", "#dc8c84")
    yield mist(440, 600, "#ffc184", 0.85)
    for x, top, half in [(560, 330, 300), (190, 440, 300), (1450, 318, 300)]:
        yield mountain(x, top, half, 650, "#57437c", "#b86c7c", "#ffd9b8")
    yield mist(470, 650, HAZE, 0.9)
    yield wooded_ridge(
        [(0, 590), (240, 612), (480, 596), (760, 636), (1100, 640), (1340, 606), (1600, 570)],
        WATER_LINE + 2,
        "#87527a",
        20,
    )
    yield mist(600, WATER_LINE + 2, "#f6a878", 0.6)


def lamp(x, y, w=4, h=8):
    return glow(x, y + h / 2, h * 1.5, "#ffb040", 0.55), block(x - w / 2, y, w, h, LAMP, r=w / 2.2)


def masonry(x, top, half, foot, lean=0):
    """A wall with the sun on its right."""
    face = [(x - half - lean, foot), (x - half, top), (x + half, top), (x + half + lean, foot)]
    yield flat(
        face,
        linear(
            (0, darker(WALL_SHADE, 0.2)),
            (0.55, WALL_SHADE),
            (0.72, mix(WALL_SHADE, WALL_LIT, 0.7)),
            (1, WALL_LIT),
            angle=0,
        ),
    )
    for _ in range(int(half * (foot - top) / 34)):
        yield block(
            x + between(-half, half - 7),
            top + 5 * int(between(0, foot - top - 3) / 5),
            between(4, 8),
            3.4,
            dice.choice([DUSK, SUNLIGHT]),
            opacity=0.13,
        )
    yield flat(face, linear((0, DUSK, 0.3), (0.25, DUSK, 0), (1, DUSK, 0.3)))


def roof(x, eaves, half, rise):
    d = (
        f"M{x - half - 11} {eaves - 7}Q{x - half * 0.7} {eaves - 1} {x - half * 0.4} {eaves - rise}H{x + half * 0.4}"
        f"Q{x + half * 0.7} {eaves - 1} {x + half + 11} {eaves - 7}Q{x + half + 6} {eaves + 3} {x + half - 2} {eaves + 3}"
        f"H{x - half + 2}Q{x - half - 6} {eaves + 3} {x - half - 11} {eaves - 7}Z"
    )
    tiles = [
        line(
            [(x + share / 8 * half * 0.4, eaves - rise), (x + share / 8 * (half + 4), eaves + 3)],
            DUSK,
            0.8,
            opacity=0.3,
        )
        for share in range(-8, 9)
    ]
    return [
        path(
            d,
            linear((0, ROOF_SHADE), (0.5, mix(ROOF_SHADE, ROOF_LIT, 0.45)), (1, lighter(ROOF_LIT, 0.15)), angle=0),
            stroke=None,
        ),
        clip(path(d, BLACK), tiles),
        path(d, None, stroke=linear((0, "#8a4a50"), (1, LAMP), angle=0), width=1.2),
        line([(x - half * 0.44, eaves - rise), (x + half * 0.44, eaves - rise)], "#f5c05e", 2.2),
    ]


def pennant(x, foot, height, cloth="#e8503a"):
    top, fly = foot - height, height * 0.8
    return (
        line([(x, foot), (x, top)], "#3a2236", 1.3),
        path(
            f"M{x} {top}q{-fly / 3} -3 {-fly / 2} 2t{-fly / 2} 2q{fly / 4} 7 {fly / 2} 4t{fly / 2} 2Z",
            cloth,
            stroke=None,
        ),
    )


def hall(x, foot, half, storeys, storey_height=30, flag=22):
    tiers = []
    for _ in range(storeys):
        top = foot - storey_height
        count = max(1, int(half / 9))
        windows = [lamp(x + (index - (count - 1) / 2) * 14, top + 9) for index in range(count)]
        tiers += [list(masonry(x, top, half, foot)), windows, roof(x, top, half + 3, 9 + half * 0.2)]
        foot, half = top - 5 - half * 0.12, half * 0.74
    return tiers, flag and pennant(x, foot - 3, flag)


def rampart(left, right, top, foot):
    yield masonry((left + right) / 2, top, (right - left) / 2, foot, 4)
    for x in range(left, right - 4, 11):
        yield block(x, top - 6, 6.5, 7, mix(WALL_SHADE, WALL_LIT, max(0, (x - left) / (right - left) - 0.45) * 1.8))
    yield line([(left, top + 5), (right, top + 5)], DUSK, 1.5, opacity=0.3)


def tower(x, top, half, foot):
    return masonry(x, top, half, foot, 4), lamp(x, top + 16), lamp(x, top + 40, 3, 6), hall(x, top, half + 2, 1, 20)


def crag():
    left = rough([(640, WATER_LINE + 22), (690, 620), (712, 560), (738, 520)], 0.16)
    right = rough([(1098, 520), (1122, 575), (1170, 625), (1250, WATER_LINE + 22)], 0.16)
    outline = left + right + [(950, WATER_LINE + 32)]
    facets = []
    for _ in range(330):
        x, y = between(660, 1230), between(515, 690)
        light = min(1, max(0, (x - 820) / 330 + between(-0.35, 0.25)))
        facets.append(
            dab(
                x,
                y,
                between(12, 36),
                between(2, 7),
                mix("#33264c", "#e0966c", light**1.6),
                between(0.35, 0.8),
                90 - (x - 920) / 9 + between(-10, 10),
            )
        )
    yield flat(outline, linear("#3c2c54", "#55395e", "#a5646a", angle=0))
    yield clip(flat(outline, BLACK), facets, block(600, 560, 700, 140, linear((0, DUSK, 0), (1, "#2c2448", 0.6))))
    yield path(
        "M1000 526h20q8 70 14 166h-40q6 -90 6 -166Z", linear((0, "#d7c4e0", 0.9), (1, "#ffe9dc", 0.75)), stroke=None
    )
    for _ in range(46):
        y = between(548, 676)
        yield dab(
            1011 + between(-1, 1) * (y - 470) / 12, y, between(10, 24), 1, dice.choice([WHITE, "#9a86c0"]), 0.55, 89
        )
    yield glow(1014, 688, 70, "#ffe6da", 0.85, ry=28)
    for x, y in [
        (728, 545),
        (708, 590),
        (690, 630),
        (668, 668),
        (700, 684),
        (850, 560),
        (880, 690),
        (1108, 556),
        (1146, 610),
        (1196, 660),
        (1110, 690),
        (930, 600),
    ]:
        for _ in range(4):
            yield pine(x + between(-16, 16), y + between(-4, 8), between(20, 38), "#27264a", "#b8745e")


def citadel():
    return [
        tower(832, 372, 14, 470),
        tower(1004, 362, 14, 470),
        rampart(846, 990, 408, 470),
        hall(917, 404, 54, 4, 29, 34),
        hall(790, 474, 24, 2, 22, 0),
        hall(1046, 474, 24, 2, 22, 0),
        hall(868, 472, 22, 1, 24, 0),
        hall(968, 472, 22, 1, 24, 0),
        rampart(746, 1090, 478, 528),
        tower(748, 452, 17, 536),
        tower(1088, 452, 17, 536),
        masonry(917, 466, 30, 530, 4),
        hall(917, 466, 31, 1, 22, 0),
        glow(917, 512, 46, "#ffa53c", 0.7),
        path("M903 530V500Q917 480 931 500V530Z", linear(LAMP, "#f08a30"), stroke="#3a2236", width=2),
        [path(f"M{x} 486h12v28l-6-6l-6 6Z", "#c8392e", stroke=LAMP, width=0.7) for x in (800, 852, 970, 1036)],
    ]


def soldier(x, foot, size, flag=False):
    body = [
        path("M-3 0L-2.4 -6L-3.6 -7L-3 -13H3L3.6 -7L2.4 -6L3 0H1L0 -5L-1 0Z", "#1c1730", stroke=None),
        circle(0, -15, 2.3, "#1c1730", stroke=None),
        line("M1.2 -17Q3 -15 2 -13.6M3.2 -12.5L3.7 -8", "#ffb877", 0.7),
        line([(5, -2), (5.6, -27)], "#1c1730", 0.7),
        path("M5.6 -31l1 4h-2Z", SUNLIGHT, stroke=None),
    ]
    return group(
        body,
        flag and [pennant(5.6, -18, 20), glow(-5, -16, 9, "#ffb040", 0.9), circle(-5, -16, 1.2, LAMP, stroke=None)],
        at=(x, foot),
        scale=size,
    )


def bridge():
    def deck(x):
        return 548 + (730 - x) * 0.19

    arches = "".join(
        f"L{x} 700V{deck(x) + 50}Q{x + 2} {deck(x) + 12} {x + 27} {deck(x + 27) + 15}T{x + 52} {deck(x + 52) + 50}V700"
        for x in range(310, 690, 74)
    )
    yield path(f"M290 700{arches}L735 700V{deck(735)}L290 {deck(290)}Z", linear("#7a5270", "#382a52"), stroke=None)
    yield line([(290, deck(290)), (735, deck(735))], "#f0ac7c", 2.5)
    yield line([(290, deck(290) + 8), (735, deck(735) + 8)], DUSK, 1.5, opacity=0.3)
    for index, x in enumerate(range(716, 300, -10)):
        yield soldier(x + between(-2, 2), deck(x), 0.62 + (730 - x) / 1100, index % 6 == 2)


def lake():
    yield block(
        0,
        WATER_LINE,
        WIDTH,
        HEIGHT - WATER_LINE,
        linear((0, "#f2a878"), (0.22, "#a85c80"), (0.6, "#43386e"), (1, "#1d1c44")),
    )
    yield glow(1230, 715, 330, SUNLIGHT, 0.8, ry=130)
    for _ in range(330):
        y = between(690, 850)
        yield dab(
            930 + between(-1, 1) * (280 - (y - 690) * 1.2),
            y,
            between(20, 70),
            between(1, 3.5),
            "#2c2450",
            0.5 - (y - 690) / 420,
        )
    for _ in range(620):
        x, y = between(0, WIDTH), WATER_LINE + 4 + 290 * between(0, 1) ** 1.7
        colour = mix("#7a66a8", "#fff0bc", max(0, 1 - abs(x - 1220) / 520))
        yield dab(x, y, between(8, 26) + (y - WATER_LINE) / 6, 0.5 + (y - WATER_LINE) / 190, colour, between(0.15, 0.6))
    for _ in range(50):
        yield dab(917 + between(-70, 110), between(720, 830), between(4, 14), 0.8, LAMP, between(0.2, 0.6))


def boat(x, y, size):
    return group(
        path("M-30 -7Q0 2 32 -9L22 4H-21Z", "#231b3a", stroke=None),
        line([(0, -2), (0, -58)], "#231b3a", 1.5),
        path("M2 -56Q28 -38 25 -10H2Z", linear("#f7c48c", "#c8604c"), stroke=None),
        path("M-2 -46Q-18 -28 -20 -11H-2Z", "#8a4a5c", stroke=None),
        dab(0, 9, 30, 2, DUSK, 0.4),
        at=(x, y),
        scale=size,
    )


def commander():
    """Seen from behind, about 200 high, with his feet at the origin."""

    def figure(colour):
        return [
            path(
                "M-20 -92L-24 -48L-29 -8L-35 0H-15L-11 -44L0 -76L10 -44L14 0H37L28 -9L24 -48L19 -92Z",
                colour,
                stroke=None,
            ),
            path("M-24 -148L-16 -108L-28 -66H28L16 -108L24 -148L7 -157H-7Z", colour, stroke=None),
            path("M12 -154Q34 -158 38 -136L20 -132Z", colour, stroke=None),
            line("M28 -138L40 -116L60 -108", colour, 11),
            circle(63, -108, 6, colour, stroke=None),
            path("M-15 -154L-11 -170Q-12 -187 0 -189Q12 -187 12 -173L16 -170L11 -168L13 -154Z", colour, stroke=None),
            line("M0 -188V-197", colour, 3),
            line("M63 -120V-92M51 -93H75", colour, 4),
            path("M59.5 -92H66.5L65.5 -10L63 2L60.5 -10Z", colour, stroke=None),
        ]

    cape = "M14 -156Q22 -120 6 -84Q-6 -52 -34 -36Q-52 -52 -76 -42Q-84 -62 -118 -62Q-66 -84 -46 -122Q-36 -150 -18 -156Z"
    folds = [
        line(d, colour, width, opacity=0.6)
        for d, colour, width in [
            ("M4 -148Q2 -84 -34 -40", "#f0784a", 3),
            ("M-6 -148Q-18 -84 -56 -48", "#3a1228", 5),
            ("M-14 -146Q-34 -90 -76 -46", "#d8543e", 2.5),
            ("M-22 -144Q-46 -92 -98 -64", "#3a1228", 4),
        ]
    ]
    return [
        group(figure("#ffc684"), at=(2.2, -1.4)),
        figure("#1c1530"),
        path(cape, linear("#4a162c", "#8e2430", "#d0452f", angle=0), stroke=None),
        clip(path(cape, BLACK), folds),
        path("M-20 -155Q-2 -163 16 -156Q0 -146 -20 -155Z", "#e8a04a", stroke=None),
        path(
            "M2 -195Q-6 -212 -24 -203Q-36 -196 -50 -199Q-38 -184 -22 -190Q-8 -196 2 -195Z",
            linear("#8e2430", "#f0683e", angle=0),
            stroke=None,
        ),
    ]


def foreground():
    yield wooded_ridge([(0, 610), (170, 622), (290, 640), (350, 720), (420, 810)], 960, "#32284f", 44, "#a8626a")
    yield wooded_ridge([(1180, 880), (1300, 760), (1440, 690), (1600, 650)], 960, "#32284f", 52, "#c97e66")
    yield wooded_ridge([(880, 975), (1100, 890), (1330, 800), (1600, 770)], 980, "#1d1935", 84, "#7a4a5a")
    top = rough([(0, 770), (160, 784), (330, 790), (500, 796), (560, 812)], 0.025)
    outline = top + rough([(560, 812), (540, 860), (640, 905), (800, 965)], 0.14) + [(0, 965)]
    yield group(flat(outline, linear((0, "#f0a066"), (0.6, "#6a4054"))), at=(2, -2.5)), flat(
        outline, linear("#2a2140", DUSK)
    )
    yield clip(
        flat(outline, BLACK),
        [
            dab(
                between(0, 720),
                between(795, 950),
                between(16, 56),
                between(2, 6),
                dice.choice(["#4a3352", DUSK, "#6a4054"]),
                between(0.15, 0.5),
                between(-8, 24),
            )
            for _ in range(190)
        ],
    )
    yield group(commander(), at=(494, 800), scale=0.92)
    for x, y in top:
        for _ in range(3):
            yield line(
                f"M{x + between(-6, 6):.0f} {y + 4:.0f}q{between(-2, 2):.0f} -9 {between(-9, 3):.0f} {between(-20, -8):.0f}",
                dice.choice(["#2a2140", "#2a2140", "#c9825c"]),
                1.4,
            )
    yield pine(28, 830, 360, DUSK, "#7a4a5a"), pine(1570, 980, 400, DUSK, "#9a5a54"), pine(
        1470, 990, 270, DUSK, "#7a4a5a"
    )
    for _ in range(46):
        x, y = between(60, 1300), between(700, 940)
        yield glow(x, y, between(3, 8), LAMP, between(0.3, 0.9))


CLOUDS = [
    (1380, 130, 330, 90),
    (820, 96, 260, 56),
    (1060, 232, 240, 46),
    (1480, 268, 200, 40),
    (420, 300, 300, 44),
    (720, 338, 150, 24),
    (1260, 392, 170, 18),
    (1090, 486, 150, 10),
]
VIGNETTE = block(0, 0, WIDTH, HEIGHT, radial((0.55, DUSK, 0), (1, DUSK, 0.5), centre=(0.58, 0.45), radius=0.8))

picture(
    "png/title.jpg",
    Picture(
        WIDTH,
        HEIGHT,
        sky(),
        [cloud(*bank) for bank in CLOUDS],
        distance(),
        lake(),
        bridge(),
        crag(),
        citadel(),
        [glow(x, y, r, "#f6c0a8", 0.4, ry=18) for x, y, r in [(560, 690, 260), (800, 684, 170), (1200, 672, 190)]],
        boat(770, 790, 0.9),
        boat(1190, 742, 0.6),
        foreground(),
        VIGNETTE,
    ),
)
