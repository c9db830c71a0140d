"""Thrusts, cuts, waves of steel and other feats of arms."""

from baker.draw import *
from content.art.fighters.weapons import spear

from .strokes import *


def _thrust(tip, length, *more):
    return [at(0, tip, streak(length, 22, HOLY), rotate=90), more]


family(
    0,
    3,
    (120, 280),
    [
        _thrust(-30, 100),
        _thrust(50, 180),
        _thrust(92, 200, at(0, 82, burst(1, 40, HOLY))),
        _thrust(92, 100, at(0, 82, burst(2, 54, HOLY))),
        at(0, 82, sparks(1, 7, 48, HOLY[1], 10)),
    ],
)


def _stockade(reach):
    points = [at(reach - 34 + 8 * i, 16 + 12 * i - reach / 2, spear(), rotate=62) for i in (-1, 0, 1)]
    return [glow(-20, 40, 56, BLACK, 0.4, ry=18), points, rod("M-46 -2L-24 46M-22 4L-50 42", TIMBER, 8, 2.2)]


family(
    0,
    5,
    (170, 130),
    [
        _stockade(-6),
        _stockade(8),
        _stockade(28),
        group(streak(70, 12, HOLY), at(-74, 0, spear(), rotate=90), at=(20, -20), rotate=-42),
    ],
)

family(1, 14, (120, 120), [burst(1, 36, HOLY, 6), [burst(2, 56, HOLY, 7)], sparks(1, 7, 50, HOLY[1], 10)])

_CRACKS = "M0 0L-40 -8L-62 4L-104 -4M0 0L36 -14L60 -8L96 -22M0 0L24 16L70 22M0 0L-22 20L-56 28"
family(
    1,
    15,
    (240, 200),
    [at(0, 58, glow(0, 0, 112, BLACK, 0.55, ry=38), luminous(_CRACKS, FIRE, 4), at(0, 0, spikes(50, 70, STONE)))],
)
family(1, 15, (130, 100), {1: puffs(1, 7, 30, 22), 3: puffs(2, 7, 42, 20, opacity=0.8)})
family(1, 15, (220, 200), {4: shards(1, 9, 58, 15, STONE), 5: shards(1, 9, 88, 11, STONE)})


def _drill(shift):
    coils = [
        at(x, 0, luminous(f"M0 {-r:g}A{r * 0.35:g} {r:g} 0 1 0 6 {r * 0.8:g}", FROST, 4))
        for x in range(-80 + shift, 70, 28)
        for r in [(95 - x) * 0.27]
    ]
    return [at(108, 0, streak(210, 36, FROST)), coils]


family(3, 21, (230, 130), [_drill(0), _drill(14)])


def _giant_blade(colours, heat):
    blade = "M-19 62V-84L0 -124L19 -84V62Z"
    return [
        glow(0, -20, 48, colours[0], 0.4 + 0.2 * heat, ry=112),
        path(blade, cel(Tone(colours[2], colours[1]), 19, 0), stroke=colours[0], width=4, opacity=0.6 + 0.2 * heat),
        rod("M0 72V116", colours[0], 10, 2.2),
        rod("M-38 60Q0 76 38 60", GOLD, 10, 2.2),
        circle(0, 119, 8, GOLD, width=2.2),
        circle(0, 68, 8, colours[0], width=2.2),
        at(0, -30, sparks(heat, 3 * heat, 40, WHITE, 9, 2)),
    ]


family(
    3,
    22,
    (100, 264),
    {
        1 + 3 * tier + heat: _giant_blade(colours, heat)
        for tier, colours in enumerate((FROST, HOLY, BLOOD))
        for heat in range(3)
    },
)

# The point lies near the bottom-right corner, where the blade storm holds it.
family(3, 23, (240, 60), [at(112, 18, streak(228, width, BLOOD), rotate=8) for width in (22, 16)])


def _cut(side, colours):
    arc = "M-118 -26Q10 -44 118 34Q4 -6 -118 -26Z"
    whole = [luminous("M-112 -26Q8 -26 112 30", colours, 3), layered(arc, colours, (6, -14), (1.05, 0.9, 0.65))]
    stages = [
        clip(rect(-130, -70, 140, 140, WHITE), whole),
        [whole, sparkle(6, -12, 42)],
        [luminous("M-30 -22Q40 -10 112 30", colours, 3, 0.7), sparks(side, 6, 56, colours[1], 9, 0.6)],
    ]
    return [group(stage, scale=(side, 1)) for stage in stages]


family(3, 24, (260, 130), _cut(1, BLOOD) + _cut(-1, FROST))


def _crescent(colours, swell):
    moon = f"M-44 -104C{72 + swell} -76 {72 + swell} 76 -44 104C{22 - swell} 56 {22 - swell} -56 -44 -104Z"
    return [
        glow(8, 0, 62, colours[0], 0.6, ry=116),
        layered(moon, colours, (30, 0), (1, 0.86, 0.64)),
        at(-10, 0, sparks(swell, 5, 44, WHITE, 8, 2)),
    ]


family(3, 25, (150, 240), [_crescent(colours, swell) for colours in (FROST, HOLY, BLOOD) for swell in (0, 8)])
family(
    3,
    25,
    (260, 200),
    {6: [at(30 - abs(y) * 0.5, y, streak(150 - abs(y), 7, (WHITE,) * 3), opacity=0.55) for y in range(-80, 81, 32)]},
)
