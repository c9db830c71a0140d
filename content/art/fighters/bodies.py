"""Trunks, limbs, shields and cloaks. A trunk's pivot is the hip; an arm points right, with its hand at HAND."""

from baker.draw import *

from .heads import ball, shape, shine
from .rig import BOLD, bone, part

NECK, SHOULDER, HAND = (1, -27), (9, -20), (19, 0)
HIP_HEIGHT = 24
_TRUNK = "M-12 -29Q0 -33 12 -29Q17 -14 17 5Q0 10 -17 5Q-17 -14 -12 -29Z"
_FUR = Tone("#efe6d2", "#b3a488")


def _outfit(outfit, colour):
    return {
        "plate": [
            shape("M-12 -28Q0 -31 12 -28Q17 -18 14 -8H-14Q-16 -18 -12 -28Z", STEEL),
            shine("M5 -23Q10 -20 10 -14"),
        ],
        "scale": [
            shape("M-12 -28Q0 -31 12 -28L15 -8H-15Z", IRON),
            [
                path(f"M{x} {y}q3 5 6 0", None, stroke=STEEL.light, width=1.3)
                for y in (-21, -15)
                for x in (-11, -5, 1, 7)
            ],
        ],
        "leather": [shape("M-12 -28L0 -29L4 -8H-15ZM9 -29L12 -28L15 -8H9Z", TIMBER)],
        "robe": [line("M-4 -29L8 -14L12 -28M8 -14L9 6M-15 3Q0 7 15 3", GOLD.light, 2.6)],
        "fur": [shape("M-16 -29H15L18 -19L11 -21L8 -14L2 -20L-4 -14L-8 -20L-17 -17Z", _FUR)],
        "tunic": [line("M-15 2Q0 7 15 2", lighter(colour.light, 0.6), 2.2), line("M-8 -28L13 -9", WOOD.light, 3.5)],
    }[outfit]


def trunk(sheet, name, colour, outfit, behind=None, over=None):
    belt = rect(-16, -9, 32, 5.5, WOOD.light, r=2, width=1.5) + rect(4, -10, 7, 7.5, GOLD, r=1.5, width=1.3)
    return part(
        sheet, f"{name}_trunk", (-32, -48, 26, 36), behind, shape(_TRUNK, colour), _outfit(outfit, colour), belt, over
    )


def quiver():
    fletchings = [shape(f"M{x} -14l-3 -11l3 -3l3 3Z", Tone(WHITE, "#d9d2c0")) for x in (-3, 3)]
    return group(fletchings, rect(-6, -15, 12, 28, cel(TIMBER), r=3, width=BOLD), at=(-17, -16), rotate=-22)


def riding_leg(colour):
    return rod("M-1 2L9 11L6 20", colour, 9, BOLD) + shape("M0 17H12L12 23Q19 24 19 30H0Z", WOOD)


def _leg(sheet, name, colour):
    return part(
        sheet, name, (-9, -8, 15, 25), rod("M0 0V12", colour, 8, BOLD), shape("M-5.5 11H5.5V15Q12 16 12 22H-5.5Z", WOOD)
    )


def legs(sheet, name, colour):
    """The two bones of a figure on foot."""
    near, far = (_leg(sheet, f"{name}_leg_{i}", shade) for i, shade in enumerate((colour, tone(colour.dark))))
    return bone("leg_far", far, (6, 2), -3), bone("leg_near", near, (-7, 2), -2)


def arm(sheet, name, colour, hand, holding=None, box=(-9, -9, 28, 9)):
    return part(sheet, name, box, rod("M0 0H14", colour, 8.5, BOLD), holding, ball(*HAND, 5.6, hand))


def round_shield(colour):
    return [
        circle(0, 0, 15, cel(STEEL, 2, 2), width=BOLD),
        circle(0, 0, 11.5, cel(colour), width=1.2),
        ball(1, 0, 4.4, GOLD),
    ]


def heater_shield(colour, sign):
    outline = "M-14 -14Q0 -19 14 -14Q16 9 0 20Q-16 9 -14 -14Z"
    return [
        shape(outline, GOLD),
        group(path(outline, cel(colour), width=1.4), scale=0.78),
        icon(sign, 0, -1, 17, CREAM, width=0.7),
    ]


def shield(sheet, name, *shapes):
    return part(sheet, f"{name}_shield", (-18, -21, 18, 23), shapes)


def cloak(sheet, name, colour):
    cloth = shape("M6 -2Q-12 -6 -20 8Q-28 22 -41 29Q-34 37 -26 34Q-19 41 -10 36Q0 38 6 30Z", colour)
    return part(
        sheet, f"{name}_cloak", (-44, -7, 9, 42), cloth, line("M-36 29Q-32 33 -26 30Q-19 37 -10 32", GOLD.light, 2)
    )
