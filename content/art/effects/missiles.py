"""Whatever flies: bolts, darts, beams, hail, arrows, and the fighters' own projectiles."""

from baker.draw import *
from content.art.fighters.weapons import arrow

from .strokes import *

VENOM = ("#3f8f1e", "#a8e83c", "#f2ffc0")

family(1, 12, (200, 90), [at(46, 0, comet(phase, 25, 150)) for phase in (0, 0.5)])

# The dart's point is its anchor: four fifths of the way right and down.
family(
    1,
    13,
    (150, 110),
    [
        at(
            10,
            33,
            comet(phase, 11, 84, VENOM),
            group(arrow(), scale=1.5),
            at(-40, -6, puffs(n, 4, 26, 5, Tone(*VENOM[1::-1]))),
        )
        for n, phase in enumerate((0, 0.5))
    ],
)


def _orb(colours, radius):
    return [
        glow(0, 0, radius * 1.6, colours[0], 0.9),
        burst(radius, radius * 1.2, colours, 12),
        circle(0, 0, radius * 0.45, WHITE, stroke=None),
        sparks(radius, 6, 54 - radius / 3, colours[1], 6),
    ]


# Each tier's frames from the first spark to the full charge, then its ray.
for colours, names, ray in ((FROST, (0, 1, 2, 3), 12), (HOLY, (11, 8, 9, "010"), 13), (ARCANE, (7, 4, 5, 6), 14)):
    family(1, 16, (120, 120), {name: _orb(colours, radius) for name, radius in zip(names, (14, 22, 31, 36))})
    family(
        1,
        16,
        (460, 110),
        {
            ray: [
                luminous("M-180 0H190", colours, 26),
                at(-176, 0, burst(1, 50, colours)),
                sparks(ray, 10, 200, WHITE, 10, 0.22),
            ]
        },
    )

_HAIL = Tone("#f2fdff", "#8fd0f5")
_HAILSTONE = star(0, 0, 19, cel(_HAIL, 6, 5), points=6, inner=0.8, stroke=BLUE.dark, width=2)
family(
    4,
    27,
    (150, 190),
    [
        *([group(comet(phase, 18, 104, FROST), rotate=120), _HAILSTONE] for phase in (0, 0.33, 0.66)),
        [
            glow(0, 10, 56, WHITE, 0.9, ry=22),
            at(0, 12, spikes(32, 48, _HAIL, BLUE.dark)),
            shards(1, 6, 46, 7, _HAIL, BLUE.dark),
        ],
    ],
)

_VOLLEY = ((-38, -8), (0, 14), (36, -14))


def _falling(trail):
    return [
        at(x, y, at(-24, 0, streak(trail, 5, (WHITE,) * 3), opacity=0.7), group(arrow(), scale=1.5), rotate=60)
        for x, y in _VOLLEY
    ]


def _stuck(quiver):
    shaft = clip(rect(-60, -20, 60, 40, WHITE), at(-16, 0, arrow(), scale=1.5))
    return [at(x, y + 20, glow(0, 0, 14, BLACK, 0.6, ry=6), group(shaft, rotate=62 + quiver)) for x, y in _VOLLEY]


family(
    4,
    31,
    (190, 210),
    [_falling(70), _falling(50), [_stuck(0), at(0, 20, puffs(1, 7, 50, 11, opacity=0.85))], _stuck(-4), _stuck(4)],
)

family(4, 32, (90, 22), [[at(-20, 0, streak(24, 4, (WHITE,) * 3), opacity=0.7), at(4, 0, arrow(), scale=1.4)]])
family(
    4,
    33,
    (130, 56),
    [[at(26, 0, comet(phase, 14, 96, HOLY)), sparkle(28, 0, 20 + 6 * phase)] for phase in (0, 0.33, 0.66)],
)
