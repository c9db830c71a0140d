"""Earth, wind, fire, lightning, ice, thorns and falling stars."""

import math
import random

from baker.draw import *

from .strokes import *

ROCK = Tone("#c9a67c", "#86643f")
ICE = Tone("#e4fbff", "#74c4f0")

family(
    0,
    0,
    (150, 210),
    [
        at(
            0,
            50,
            glow(0, 0, 66, BLACK, 0.5, ry=22),
            spikes(58, height, ROCK),
            at(0, 8, puffs(n, 8, 36 + 9 * n, 13, squash=0.2, opacity=0.9)),
            at(0, -height * 0.6, shards(n, 5, 28 + 16 * n, 7, ROCK)),
        )
        for n, height in enumerate((45, 100, 145))
    ],
)


def _whirlwind(phase):
    air = ("#5fb8b0", "#c8f5ec", WHITE)
    turns = [
        at(
            8 * math.sin(2 * math.pi * (phase + i / 6)),
            50 - 22 * i,
            flat(oval(12 + 7 * i, 6 + 1.6 * i), air[1], 0.4),
            luminous(f"M{-12 - 7 * i} 0A{12 + 7 * i} {6 + 1.6 * i:g} 0 1 0 0 {-6 - 1.6 * i:g}", air, 4),
        )
        for i in range(7)
    ]
    return [at(0, 58, puffs(int(phase * 4), 6, 28, 11)), turns, at(0, -10, shards(int(phase * 4), 5, 56, 6, LEAF))]


family(0, 1, (150, 220), map(_whirlwind, QUARTERS))

family(
    0,
    2,
    (110, 130),
    [
        [
            glow(0, 0, 54, FIRE[1], 0.8),
            at(0, 28, flame(phase, 62, 88)),
            circle(0, 5, 14, FIRE[2], stroke=None),
            sparks(n, 4, 46, FIRE[2], 6),
        ]
        for n, phase in enumerate(QUARTERS)
    ],
)


def _bolt(seed):
    dice = random.Random(seed)
    bends = [((-1) ** i * dice.uniform(6, 22) * (i < 7), -110 + 33 * i) for i in range(8)]
    forks = [
        [(x, y), (x + side * 22, y + 14), (x + side * 16, y + 30), (x + side * 36, y + 50)]
        for side, (x, y) in ((1, bends[2]), (-1, bends[3]))
    ]
    return [
        [luminous(fork, FROST, 3.5) for fork in forks],
        luminous(bends, FROST, 9),
        glow(0, 120, 40, WHITE, ry=18),
        at(0, -112, puffs(3, 9, 42, 24, Tone("#7b84a8", "#4a5070"), 0.25)),
    ]


family(0, 4, (140, 300), [_bolt(1), _bolt(2)])
family(
    0,
    4,
    (170, 140),
    {
        2: burst(1, 62, FROST),
        3: [luminous(oval(58, 24, 8), FROST, 5), burst(2, 40, FROST), sparks(1, 7, 60, WHITE, 10)],
        4: [luminous(oval(76, 32, 8), FROST, 3, 0.6), sparks(2, 7, 66, FROST[1], 8, 0.8)],
    },
)


def _ice(height, *more):
    return at(0, 45, glow(0, 0, 58, WHITE, 0.8, ry=20), spikes(46, height, ICE, BLUE.dark), more)


family(
    1,
    17,
    (160, 210),
    [
        _ice(62),
        _ice(138, sparkle(-6, -100, 15), sparkle(26, -40, 9)),
        _ice(138, line("M-14 -88L4 -74L-8 -56L12 -38L-4 -14M4 -74L16 -80", BLUE.dark, 2), glow(0, -60, 60, WHITE, 0.7)),
        [_ice(34), at(0, -20, shards(1, 9, 52, 18, ICE, BLUE.dark))],
        group(shards(1, 9, 70, 10, ICE, BLUE.dark), sparks(4, 7, 50, WHITE), opacity=0.7),
    ],
)

family(
    1,
    18,
    (130, 170),
    [
        at(0, 52, glow(0, -8, 62, FIRE[0], 0.7, ry=30), flame(phase, 88, 122), at(0, -84, sparks(n, 4, 42, FIRE[2], 6)))
        for n, phase in enumerate(QUARTERS)
    ],
)


def _brambles(growth):
    stem = [
        rod("M0 0C-26 -30 18 -56 -4 -86C-16 -104 -38 -92 -28 -78", LEAF, 9, 2.4),
        [
            at(x, y, polygon([(-5, 0), (0, -15), (5, 0)], CREAM), rotate=turn)
            for x, y, turn in ((-12, -22, -90), (3, -48, 100), (-4, -64, -80), (-8, -94, 30))
        ],
    ]
    stems = [
        at(-26, 0, stem, rotate=-16, scale=0.85),
        at(26, 0, stem, rotate=-16, scale=(-0.9, 0.9)),
        at(0, 6, stem, scale=1.15),
    ]
    return at(
        0,
        50,
        glow(0, 0, 70, BLACK, 0.5, ry=22),
        group(stems, scale=(0.5 + growth / 2, growth)),
        puffs(2, 8, 44, 12, ROCK, 0.2),
    )


family(1, 19, (190, 170), map(_brambles, (0.3, 0.65, 1)))

family(2, 20, (130, 80), [[glow(0, 0, 62, FIRE[0], 0.7, ry=30), luminous(oval(46, 21), FIRE, 2.5, 0.8)]])
family(
    2,
    20,
    (190, 300),
    {
        1
        + n: at(
            40 - 20 * n,
            -66 + 40 * n,
            group(comet(phase, 17, 92), rotate=114),
            star(0, 0, 15, WHITE, stroke=HOLY[0]),
            opacity=0.6 + phase / 2,
        )
        for n, phase in enumerate(QUARTERS)
    },
)
family(
    2,
    20,
    (190, 190),
    {
        5: burst(1, 52, FIRE),
        6: [puffs(1, 9, 54, 24, Tone(FIRE[1], FIRE[0]), 0.9, 0.9), burst(3, 58, HOLY), sparks(1, 8, 82, FIRE[2], 10)],
        7: [burst(2, 86, FIRE, 11), sparks(2, 6, 76, WHITE, 9)],
        8: [puffs(1, 9, 70, 15, Tone(FIRE[2], FIRE[1]), 0.9, 0.55), sparks(3, 9, 86, FIRE[2], 8)],
    },
)
