"""Weapons stand upright with the pivot in the grip. Blades, staves and bows have a slot each, as each is held its own way."""

from baker.draw import *
from content.tables.equipment import BOW_SLOT, MELEE_SLOT, STAFF_SLOT, TRAIL_SLOT

from .heads import ball, shape, shine
from .rig import BOLD, Part, part

_BOX = (-24, -84, 28, 42)
_ICE = Tone("#dffaff", "#56b7e8")


def _shaft(top, bottom=26, colour=TIMBER):
    return rod([(0, bottom), (0, top)], colour, 3.6, 1.9)


def _sword(length, blade, guard, half_width=5.5):
    w = half_width
    return [
        _shaft(-6, 9, WOOD),
        ball(0, 11, 3.4, guard),
        path(f"M{-w} -9V{-length + 11}L0 {-length}L{w} {-length + 11}V-9Z", cel(blade, w, 0), width=BOLD),
        rod("M-10 -9Q0 -6 10 -9", guard, 3.6, 1.9),
    ]


def spear(pennant=None, length=80):
    tip = -length
    return [
        pennant and shape(f"M0 {tip + 21}L-21 {tip + 24}L-14 {tip + 29}L-20 {tip + 36}L0 {tip + 35}Z", pennant),
        _shaft(tip + 16),
        path(f"M0 {tip}Q8 {tip + 13} 4 {tip + 19}H-4Q-8 {tip + 13} 0 {tip}Z", cel(STEEL, 5, 0), width=BOLD),
    ]


def bow(colour=TIMBER, reach=30, drawn=False):
    string = line([(-11, -reach), (-24 if drawn else -11, 0), (-11, reach)], CREAM, 1.5)
    limbs = rod(
        f"M-13 {-reach - 3}Q-10 {-reach + 2} -5 {-reach + 6}Q6 0 -5 {reach - 6}Q-10 {reach - 2} -13 {reach + 3}",
        colour,
        4,
        1.9,
    )
    return [string, limbs, drawn and group(arrow(), at=(-2, 0))]


def arrow():
    """Points right, about its middle."""
    return [
        rod("M-21 0H16", PARCHMENT, 2, 1.4),
        polygon([(13, -4.5), (24, 0), (13, 4.5)], STEEL),
        polygon([(-24, -5), (-15, -4), (-12, 0), (-15, 4), (-24, 5), (-21, 0)], WHITE, width=1.3),
    ]


def _orb(y, r, colour):
    return [glow(0, y, r * 2.2, colour.light, 0.8), ball(0, y, r, colour), sparkle(-r / 3, y - r / 3, r * 0.7)]


_LOOKS = {
    "sword": _sword(66, STEEL, GOLD),
    "runeblade": [
        glow(0, -44, 17, _ICE.dark, 0.8, ry=39),
        _sword(78, _ICE, GOLD, 7),
        line("M-2 -20l4 -5l-4 -5M2 -37l-4 -5l4 -5M0 -53v-6", BLUE.dark, 1.5),
        ball(0, -8, 3.4, RED),
    ],
    "spear": spear(RED),
    "axe": [
        _shaft(-66, 16),
        shape("M-8 -58L3 -58Q12 -60 17 -70Q31 -50 17 -32Q12 -44 3 -46L-8 -47Z", STEEL),
        shine("M19 -61Q23 -51 19 -41"),
    ],
    "mace": [_shaft(-46, 14), star(0, -54, 19, STEEL, points=8, inner=0.55, width=BOLD), ball(0, -54, 11, IRON)],
    "glaive": [_shaft(-46, 34), shape("M-4 -44V-64Q-5 -75 -9 -81Q15 -72 10 -50L4 -44Z", STEEL), ball(0, -42, 4.4, RED)],
    "staff": [_shaft(-48, 34), rod("M0 -46Q-14 -54 -8 -67M0 -46Q13 -52 10 -63", TIMBER, 3, 1.9), _orb(-60, 7, JADE)],
    "sceptre": [_shaft(-46, 32, GOLD), star(0, -61, 19, GOLD, points=8, inner=0.6, width=1.8), _orb(-61, 8.5, PURPLE)],
    "bow": bow(RED),
    "greatbow": [bow(GOLD, 36), ball(-3, -19, 3, JADE), ball(-3, 19, 3, JADE)],
}
for look, shapes in _LOOKS.items():
    part("weapon", f"weapon_{look}", _BOX, shapes)

# An unarmed hero makes do with a wooden practice sword.
MELEE = part("weapon", "w_00_01", _BOX, _sword(56, Tone("#e9c58c", "#c2955a"), TIMBER), slot=MELEE_SLOT)
STAFF, BOW = Part(STAFF_SLOT, "", _BOX), Part(BOW_SLOT, "", _BOX)

_SWEEP = "M-62 -44Q-36 -86 4 -80L2 -34Q-22 -62 -62 -44Z"
TRAIL = part(
    "weapon",
    "weapon_trail",
    (-64, -86, 6, -30),
    path(_SWEEP, linear((0, WHITE, 0), (1, WHITE, 0.9), angle=0), stroke=None),
    slot=TRAIL_SLOT,
)._replace(image="")
GLEAM = part(
    "weapon",
    "cast_gleam",
    (-34, -34, 34, 34),
    glow(0, 0, 33, GOLD.light),
    star(0, 0, 26, CREAM, 8, 0.3, stroke=None, opacity=0.8),
    sparkle(0, 0, 33),
)
