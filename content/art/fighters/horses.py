"""The horses: the heroes' coats in twelve parts that the mounts swap, and the cavalry's simpler ones."""

from collections import namedtuple

from baker.draw import *
from content.tables.equipment import HORSE_PARTS

from .heads import ball, shape, shine
from .rig import BOLD, bone, part

Coat = namedtuple("Coat", "hide mane muzzle tack armour dapples", defaults=(None, False))

_DARK_MANE = Tone("#54382a", "#2e1e18")
DEFAULT_COAT = 4
COATS = {
    1: Coat(Tone("#e6c283", "#bb9254"), _DARK_MANE, "#a9855c", LEAF),
    2: Coat(Tone("#c3c8d0", "#8f96a3"), Tone("#6b7280", "#434955"), "#eceef0", BLUE, dapples=True),
    3: Coat(Tone("#575166", "#353041"), Tone("#d8503a", "#8f2a1e"), "#7c758c", GOLD, armour=STEEL),
    4: Coat(Tone("#b9743f", "#8a4f2a"), _DARK_MANE, "#f0d9b8", RED),
    5: Coat(Tone("#fffdf6", "#d3d3e2"), Tone("#bfe6ff", "#74aee0"), "#f7d9d6", GOLD, armour=GOLD),
}

BACK_HEIGHT = 49
SADDLE = (-7, -23)
_POLL, _KNEE, _CROUP, _WITHERS = (13, -27), (0, 18), (-35, -10), (25, -5)
# Where each leg hangs from the barrel, and whether it is on the far side.
_LEGS = {
    "hind_far": (-15, 8, True),
    "fore_far": (28, 8, True),
    "hind_near": (-25, 9, False),
    "fore_near": (19, 9, False),
}


def _shaded(colour, far):
    return Tone(colour.dark, darker(colour.dark, 0.2)) if far else colour


def _head(coat):
    skull = "M-11 -6Q-8 -18 6 -16Q16 -14 24 -4Q37 2 35 12Q32 21 20 18Q12 15 4 14Q-13 10 -11 -6Z"
    return [
        shape("M2 -14Q3 -25 9 -27Q13 -20 10 -12Z", _shaded(coat.hide, True)),
        shape(skull, coat.hide),
        clip(path(skull, WHITE), circle(32, 11, 13, coat.muzzle, stroke=None)),
        path(skull, width=BOLD),
        coat.armour and shape("M4 -16Q16 -15 28 -2L23 3Q16 -8 4 -9Z", coat.armour),
        line("M21 -5L15 15M17 7L-9 -2", coat.tack.light, 2.8),
        ball(16, 8, 2.4, GOLD),
        shape("M-8 -10Q-11 -23 -5 -28Q2 -22 1 -13Z", coat.hide),
        shape("M-2 -16Q10 -24 17 -11Q11 -13 9 -9Q4 -13 -2 -11Z", coat.mane),
        ellipse(8, -3, 2.9, 3.8, INK, stroke=None),
        circle(7.3, -4.5, 1.2, WHITE, stroke=None),
        ellipse(30, 7, 1.4, 2, INK, stroke=None),
        line("M23 14Q27 16 31 14", INK, 1.3),
    ]


def _neck(coat):
    return [
        shape("M10 -40Q-6 -42 -8 -31Q-17 -28 -15 -19Q-23 -14 -19 -6Q-24 0 -16 4L6 -10Z", coat.mane),
        path("M-13 2Q-7 -24 6 -35L23 -22Q17 -8 14 10Q0 16 -13 2Z", cel(coat.hide, 3, 0), stroke=None),
        line("M-13 2Q-7 -24 6 -35M23 -22Q17 -8 14 8", INK, BOLD),
        line("M-10 -3Q2 8 14 4", coat.tack.light, 3.5),
        ball(9, 7, 3, GOLD),
    ]


def _barrel(coat):
    return [
        path(
            "M-39 -2Q-38 -22 -16 -20Q0 -17 16 -20Q39 -20 39 0Q38 20 14 20H-16Q-40 19 -39 -2Z",
            cel(coat.hide, 2, 6),
            width=BOLD,
        ),
        coat.dapples
        and [
            circle(x, y, 2.4, WHITE, stroke=None, opacity=0.6) for x, y in ((-31, -6), (-25, -12), (-26, -1), (-33, 3))
        ],
        coat.armour
        and [shape("M-40 4Q-42 -23 -14 -22V6Q-27 11 -40 4Z", coat.armour), shine("M-34 -8Q-32 -16 -23 -17")],
    ]


def saddle_cloth(colour):
    """Around the rider's hip."""
    return shape("M-15 3H17L18 29Q1 34 -16 29Z", colour) + line("M-13 26Q1 30 15 26", GOLD.light, 2.2)


def _tail(coat):
    return shape("M3 -2Q-12 -12 -19 2Q-22 14 -29 22Q-20 25 -16 20Q-16 27 -19 31Q-4 26 -4 10Q-2 5 3 4Z", coat.mane)


def _thigh(coat, far, hind):
    top = 10 if hind else 7.5
    sides = f"M{-top} -3Q{-top} 10 -5 18Q0 24 5 18Q{top} 8 {top} -3"
    return path(sides + "Z", cel(_shaded(coat.hide, far), 3, 0), stroke=None) + line(sides, INK, BOLD)


def _shank(coat, far):
    return [
        rod("M0 0V13", _shaded(coat.hide, far), 7.5, BOLD),
        shape("M-5 9H5L7 16H-6Z", _shaded(tone(coat.muzzle), far)),
        shape("M-6 16H7L8.5 22H-6.5Z", Tone("#5d5058", "#3a3038")),
    ]


def _draw_coat(number, coat):
    """The parts by slot."""
    drawings = {
        "ma_tou_0": ((-14, -31, 38, 22), _head(coat)),
        "ma_jing_0": ((-24, -43, 26, 15), _neck(coat)),
        "ma_shen_0": ((-43, -25, 42, 23), _barrel(coat)),
        "ma_weiba_0": ((-32, -9, 6, 34), _tail(coat)),
    }
    for end in "bf":
        for side in "sx":
            drawings[f"ma_{end}_up_{side}_0"] = ((-12, -5, 12, 24), _thigh(coat, side == "x", end == "b"))
            drawings[f"ma_{end}_down_{side}_0"] = ((-9, -7, 11, 24), _shank(coat, side == "x"))
    return {
        slot: part("hero_01", f"h_{number:02}_{HORSE_PARTS[slot]}", *drawing, slot=slot)
        for slot, drawing in drawings.items()
    }


_PARTS = {number: _draw_coat(number, coat) for number, coat in COATS.items()}[DEFAULT_COAT]


def hero_horse(rider, scale):
    def leg(z, name, x, y, far):
        upper, lower = (
            _PARTS[f"ma_{'b' if 'hind' in name else 'f'}_{half}_{'x' if far else 's'}_0"] for half in ("up", "down")
        )
        return bone(name, upper, (x, y), z - 4 * far, bone(f"{name}_shank", lower, _KNEE, -1))

    legs = [leg(z, name, *place) for z, (name, place) in enumerate(_LEGS.items())]
    neck = bone("neck", _PARTS["ma_jing_0"], _WITHERS, 4, bone("muzzle", _PARTS["ma_tou_0"], _POLL, 1), turn=12)
    tail = bone("tail", _PARTS["ma_weiba_0"], _CROUP, -5)
    return bone("horse", _PARTS["ma_shen_0"], (-8, -BACK_HEIGHT * scale), 0, *legs, neck, tail, rider, scale=scale)


def troop_horse(sheet, name, coat):
    """Draws a horse of few parts, and gives the function that puts a rider on it."""
    barrel = part(sheet, f"{name}_barrel", (-67, -25, 42, 24), group(_tail(coat), at=_CROUP), _barrel(coat))
    front = part(sheet, f"{name}_front", (-24, -58, 51, 15), _neck(coat), group(_head(coat), at=_POLL))
    legs = {
        far: part(
            sheet,
            f"{name}_leg_{int(far)}",
            (-11, -5, 11, 42),
            group(_shank(coat, far), at=_KNEE),
            _thigh(coat, far, False),
        )
        for far in (False, True)
    }

    def mount(rider, at, z, scale):
        limbs = [
            bone(leg, legs[far], (x, y), order - 4 * far) for order, (leg, (x, y, far)) in enumerate(_LEGS.items())
        ]
        neck = bone("neck", front, _WITHERS, 4, turn=12)
        return bone("horse", barrel, (at[0], at[1] - BACK_HEIGHT * scale), z, *limbs, neck, rider, scale=scale)

    return mount
