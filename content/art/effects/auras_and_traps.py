"""Blessings, summonings and traps."""

from baker.draw import *

from .strokes import *


def _pillar(colours, half_width, height, opacity):
    """Light rising from a ring on the ground at (0, 0)."""
    fading = linear((0, colours[1], 0), (0.6, colours[1], 0.5), (1, colours[2], 0.85))
    return flat(
        f"M{-half_width} {-height}V0A{half_width} {half_width * 0.32:g} 0 0 0 {half_width} 0V{-height}Z",
        fading,
        opacity,
    )


family(
    0,
    7,
    (170, 200),
    [
        at(
            0,
            76,
            group(flame(phase, 140, 170, HOLY), opacity=0.5),
            luminous(oval(62, 15), HOLY, 3),
            at(0, -80, sparks(n, 6, 62, WHITE)),
        )
        for n, phase in enumerate(QUARTERS)
    ],
)

family(
    0,
    8,
    (44, 110),
    [
        at(0, 44, ellipse(0, 0, 17, 7, WOOD.dark, stroke=None), spike(19, height, Tone("#f0d39c", "#a9773f")))
        for height in (40, 76)
    ],
)


def _jaws(opening):
    """Two toothed jaws, flat on the ground at 1 and upright near 0."""
    teeth = [polygon([(x - 6, y), (x, y - 15), (x + 6, y)], STEEL) for x, y in ((-24, 10), (-9, 16), (9, 16), (24, 10))]
    back = [
        polygon([(x - 5, y), (x, y - 13), (x + 5, y)], STEEL) for x, y in ((-22, -11), (-7, -16), (7, -16), (22, -11))
    ]
    return [
        glow(0, 4, 42, BLACK, 0.5, ry=24),
        group(back, rod(oval(32, 16), IRON, 4.5, 2), ellipse(0, 0, 10, 5.5, BRONZE), teeth, scale=(1, opening)),
    ]


family(0, 9, (90, 76), [_jaws(1), [_jaws(0.7), sparkle(22, -16, 11)]])


def _dome(phase):
    glass = radial((0, FROST[1], 0.05), (0.72, FROST[1], 0.14), (1, FROST[1], 0.6))
    wards = [
        at(
            *polar(0, 0, 128, 60 * (i + phase)),
            path("M-11 -11Q0 -16 11 -11Q12 7 0 15Q-12 7 -11 -11Z", cel(GOLD), stroke=BLUE.dark, width=2),
        )
        for i in range(6)
    ]
    return at(
        0,
        -62,
        flat(oval(138, 138), glass),
        luminous(oval(138, 138), FROST, 3),
        line("M-104 -50Q-86 -94 -42 -108", WHITE, 8, opacity=0.7),
        wards,
    )


family(4, 10, (300, 424), map(_dome, QUARTERS))


def _healing(rise):
    cross = "M-5 -16H5V-5H16V5H5V16H-5V5H-16V-5H-5Z"
    crosses = [
        at(x, y - 52 * rise, path(cross, WHITE, stroke=LIFE[0], width=3.5), scale=size)
        for x, y, size in (
            (-72, -50, 1.3),
            (62, -90, 1.5),
            (-18, -140, 1.1),
            (24, -16, 1),
            (-90, -130, 0.8),
            (92, -20, 0.8),
        )
    ]
    return at(0, 160, group(_pillar(LIFE, 112, 340, 0.8), crosses, opacity=(0.7, 1, 0.9, 0.5)[rise]))


family(1, 11, (300, 110), [luminous(oval(132, 40), LIFE, 6)])
family(1, 11, (240, 400), {1 + rise: _healing(rise) for rise in range(4)})

family(
    3,
    26,
    (80, 150),
    [
        at(
            0,
            22,
            _pillar(FROST, 30, 50 + 14 * n, 0.8),
            luminous(oval(31, 10), FROST, 2),
            group(star(0, 0, 28, None, points=6, inner=0.58, stroke=WHITE), scale=(1, 0.32), rotate=15 * n),
            at(0, -20 - 12 * n, sparks(n, 4, 22, WHITE, 5)),
        )
        for n in range(4)
    ],
)

family(
    4,
    28,
    (100, 110),
    [
        [
            at(0, 16 - 3 * n, puffs(n, 9, 16 + 4 * n, 18 - n, Tone("#f3e8ff", "#b79ad8"), 0.7, 1 - 0.13 * n)),
            sparks(n, 5, 30 + 4 * n, ARCANE[1], 6),
        ]
        for n in range(4)
    ],
)


def _war_cry(step):
    radius = 70 + 42 * step
    chevrons = [
        at(x, y - 14 * step, luminous("M-13 6L0 -8L13 6M-13 20L0 6L13 20", BLOOD, 4.5))
        for x, y, _ in scatter(1, 7, radius * 0.9, 0.4)
    ]
    return at(
        0,
        26,
        luminous(oval(radius, radius * 0.4), BLOOD, 9 - step),
        luminous(oval(radius * 0.7, radius * 0.28), HOLY, 4),
        chevrons,
        opacity=1 - 0.14 * step,
    )


family(4, 29, (500, 270), map(_war_cry, range(5)))

family(
    4,
    34,
    (130, 70),
    [
        [
            line(oval(46, 15), HOLY[1], 2.5, opacity=0.7),
            [star(x, y / 3, 12 + y / 16, GOLD) for x, y in (polar(0, 0, 46, 120 * (i + phase)) for i in range(3))],
        ]
        for phase in QUARTERS
    ],
)
