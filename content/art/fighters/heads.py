"""Big heads seen from three quarters, facing right, with the pivot at the neck. The traits are those of the portraits."""

from baker.draw import *
from baker.portrait import HAIR_COLOURS, MOODS, SKINS

from .rig import BOLD, part

BOX = (-40, -74, 38, 14)
_SKULL = "M-20 -21Q-20 -41 1 -41Q22 -41 22 -21Q24 -9 17 -3Q11 2 2 1Q-20 0 -20 -21Z"
_DOME = "M-22 -27Q-23 -48 1 -48Q24 -48 24 -29Z"


def shape(d, colour):
    return path(d, cel(colour, 3, 2), width=BOLD)


def ball(x, y, r, colour):
    return circle(x, y, r, cel(colour, r / 3.5, r / 3.5), width=BOLD * 0.85)


def shine(d):
    return line(d, WHITE, 2.6, opacity=0.7)


def _band(colour):
    return shape("M-22 -32Q1 -37 24 -33L24 -27Q1 -31 -22 -25Z", colour)


def _hair_behind(style, colour):
    return {
        "long": [shape("M-16 -34Q-31 -18 -27 9Q-17 12 -6 6L18 4Q26 -10 20 -30Z", colour)],
        "bob": [shape("M-16 -36Q-31 -18 -23 -1Q0 4 23 -3Q28 -16 20 -32Z", colour)],
        "ponytail": [shape("M-16 -34Q-36 -40 -35 -16Q-34 -4 -38 4Q-20 0 -18 -22Z", colour)],
        "braids": [ball(-21 - i, -11 + 8 * i, 5.5 - i * 0.5, colour) for i in (2, 1, 0)],
        "buns": [ball(-18, -40, 9, colour), ball(18, -42, 8, colour)],
        "topknot": [ball(-3, -48, 8, colour)],
        "wild": [
            shape(
                "M-18 -8L-29 -12L-23 -20L-33 -28L-23 -33L-26 -46L-13 -43L-7 -55L2 -45L13 -53L15 -42L27 -42L20 -28Z",
                colour,
            )
        ],
    }.get(style)


def _fringe(style, colour):
    if style != "bald":
        return shape(
            "M-20 -11Q-28 -43 0 -44Q25 -45 24 -25Q18 -28 16 -33Q11 -27 4 -28L5 -33Q-2 -26 -8 -27L-10 -18L-15 -19Z",
            colour,
        )


def _beard(style, colour):
    whiskers = shape("M13 -11Q6 -13 2 -5Q9 -4 13 -8Q18 -4 24 -7Q20 -13 13 -11Z", colour)
    return {
        "stubble": path("M-8 -10Q10 -12 22 -11Q18 3 2 1Q-6 0 -8 -10Z", colour.dark, stroke=None, opacity=0.3),
        "moustache": whiskers,
        "goatee": shape("M7 -2L17 -3Q16 5 12 9Q8 4 7 -2Z", colour),
        "full": shape("M-11 -17Q-6 -8 6 -10Q14 -13 23 -11Q25 6 10 8Q-12 6 -11 -17Z", colour),
        "long": shape("M-11 -17Q-6 -8 6 -10Q14 -13 23 -11Q25 4 11 12Q-10 6 -11 -17Z", colour),
    }.get(style)


def _gear(kind, colour, metal):
    """What lies behind the head, and what over it."""
    helmet = [
        shape("M-22 -28L-25 -8Q-18 -4 -12 -9L-11 -29Z", metal),
        shape(_DOME, metal),
        shine("M-14 -37Q-11 -43 -3 -44"),
    ]
    ivory, gem = Tone("#fff6dc", "#d3bd8c"), ball(11, -32, 3.4, colour)
    plume = shape("M3 -46Q8 -68 -12 -68Q-32 -66 -36 -42Q-29 -48 -25 -48L-27 -40Q-18 -54 -8 -52L-5 -45Z", colour)
    return {
        "none": (None, None),
        "helmet": (shape("M-4 -46L1 -59L6 -46Z", GOLD), [helmet, _band(colour)]),
        "kettle": (
            shape("M4 -46Q6 -62 -10 -62Q-19 -60 -22 -52Q-10 -56 -5 -45Z", colour),
            [helmet[1:], _band(colour), shape("M-29 -22Q-26 -29 1 -31Q27 -32 32 -26Q1 -28 -29 -22Z", metal)],
        ),
        "plumed": (plume, [helmet, _band(GOLD)]),
        "horned": (
            shape("M16 -42Q27 -45 26 -61Q39 -42 21 -32Z", ivory),
            [helmet, _band(BRONZE), shape("M-12 -42Q-26 -44 -25 -62Q-41 -38 -16 -32Q-10 -35 -12 -42Z", ivory)],
        ),
        "winged": (
            shape("M14 -42Q18 -58 28 -62Q30 -46 22 -34Z", ivory),
            [
                helmet,
                _band(GOLD),
                shape("M-9 -33Q-14 -56 -34 -63Q-35 -54 -30 -50L-35 -48Q-32 -41 -26 -39L-29 -36Q-20 -27 -9 -33Z", ivory),
            ],
        ),
        "crown": (
            None,
            [shape("M-19 -32L-23 -54L-11 -45L1 -60L12 -46L24 -55L21 -33Q1 -37 -19 -32Z", GOLD), ball(2, -43, 3.6, RED)],
        ),
        "circlet": (None, [_band(GOLD), gem]),
        "headband": (shape("M-20 -29L-37 -33L-33 -26L-36 -17Z", colour), _band(colour)),
        "hood": (
            shape("M-12 -44Q-28 -48 -38 -32Q-29 -33 -22 -24Z", colour),
            shape("M-3 4Q-27 3 -26 -22Q-25 -48 2 -48Q24 -48 27 -25Q14 -36 0 -31Q-11 -26 -10 -13Q-9 -3 -3 4Z", colour),
        ),
        "feathered": (
            shape("M-12 -38Q-17 -54 -33 -53Q-29 -39 -16 -34Z", ivory),
            [
                shape("M-22 -28Q-18 -52 0 -51Q14 -48 24 -31Z", colour),
                shape("M-26 -24L-22 -39Q0 -35 31 -34Q6 -27 -26 -24Z", tone(lighter(colour.light, 0.25))),
            ],
        ),
        "cap": (None, [shape("M-22 -29Q-34 -48 -6 -52Q24 -54 23 -31Z", colour), _band(GOLD)]),
        "turban": (
            None,
            [
                shape("M-23 -22Q-32 -52 0 -54Q31 -53 24 -28Q0 -33 -23 -22Z", colour),
                line("M-22 -32Q-2 -36 12 -51M-20 -43Q-4 -42 22 -32", INK, 1.4),
                ball(11, -38, 4, RED),
            ],
        ),
        "straw": (
            None,
            [
                shape("M-36 -24L0 -56L36 -28Q2 -31 -36 -24Z", Tone("#f3d98a", "#c9a24e")),
                line("M0 -54L-14 -29M0 -54L12 -31", INK, 1, opacity=0.5),
            ],
        ),
    }[kind]


def _eyes(face, mood, mark):
    slant = 4 if face == "shout" else MOODS[mood][0] * 0.6
    for x, inward in ((4, 1), (17, -1)):
        if mark == "patch" and x == 4:
            yield line("M-16 -27L20 -30M4 -18L-2 -28", INK, 1.5), circle(4, -18, 4.6, INK)
        elif face == "blink":
            yield line(f"M{x - 3} -17Q{x} -14 {x + 3} -17", INK, 2)
        else:
            yield ellipse(x, -17.5, 2.9, 4.2, INK, stroke=None), circle(x - 0.7, -19.2, 1.2, WHITE, stroke=None)
        yield line([(x - 3.5 * inward, -24.5 - slant / 2), (x + 3 * inward, -24.5 + slant / 2)], INK, 1.9)


def _mouth(face, mood):
    if face == "shout":
        return ellipse(11.5, -5.5, 4, 3.8, "#7a1f1f", width=1.4) + ellipse(
            11.5, -3.8, 2.3, 1.4, ROSE.light, stroke=None
        )
    return line(f"M8 -6.5Q11.5 {-5.5 + MOODS[mood][1] * 0.7:g} 15 -7", INK, 1.6)


def _mark(mark):
    return {
        "scar": line("M-2 -14L3 -8M-2 -9L2 -13", RED.dark, 1.3),
        "paint": line("M-4 -12L5 -11M16 -11L21 -12", RED.light, 2.4),
        "freckles": [circle(x, y, 0.7, WOOD.light, stroke=None) for x, y in ((-2, -11), (1, -9), (3, -11), (19, -11))],
    }.get(mark)


def head(sheet, name, colour, skin, hair_colour, hair, headgear, beard="none", mark="none", mood="calm", metal=STEEL):
    """The looks of a head bone: "plain", "blink" and "shout"."""
    skin, locks = SKINS[skin], HAIR_COLOURS[hair_colour]
    behind, over = _gear(headgear, colour, metal)
    skull = [
        path(_SKULL, cel(skin, 2, 3), width=BOLD),
        glow(-2, -10, 6, RED.light, 0.45, ry=4),
        glow(20, -10, 3, RED.light, 0.4),
    ]
    ear = ellipse(-13, -14, 3.6, 4.4, skin.light, width=1.5)
    return {
        face: part(
            sheet,
            f"{name}_{face}",
            BOX,
            behind,
            _hair_behind(hair, locks),
            skull,
            _mark(mark),
            _fringe(hair, locks),
            ear,
            _beard(beard, locks),
            _mouth(face, mood),
            _eyes(face, mood, mark),
            over,
        )
        for face in ("plain", "blink", "shout")
    }
