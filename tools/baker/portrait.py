"""A parametric portrait: head and shoulders on a 140 x 140 grid, with the face centred on x = 70."""

import random
from types import SimpleNamespace

from .draw import *
from .errors import BakeError

SKINS = {
    "pale": Tone("#fde3cb", "#e6b596"),
    "fair": Tone("#f8d0a6", "#dea478"),
    "tan": Tone("#e3ad7b", "#bd8154"),
    "brown": Tone("#b97d52", "#8f5836"),
    "dark": Tone("#8b5a3c", "#653c27"),
}
HAIR_COLOURS = {
    "black": Tone("#403848", "#231d2a"),
    "brown": Tone("#7c5033", "#4e2f1d"),
    "red": Tone("#cf6230", "#8e3718"),
    "blond": Tone("#f2cf72", "#c4943c"),
    "grey": Tone("#aeb0b6", "#777a84"),
    "white": Tone("#f6f3ec", "#bfbcb8"),
}
EYE_COLOURS = ("#5a3620", "#2f6fa8", "#2f7d52", "#8a5a1c", "#4d5966")
CLOTH_COLOURS = (RED, BLUE, JADE, PURPLE, TEAL, ORANGE, ROSE)
GROUNDS = (
    SKY,
    Tone("#e0b070", "#7a4428"),
    Tone("#8fbf9a", "#2b5647"),
    Tone("#b49ad0", "#43305f"),
    Tone("#d98f7a", "#622a2c"),
)
MOODS = {"calm": (0, 1.5), "smile": (-1, 4.5), "stern": (2.5, -1), "fierce": (5, -3)}  # brow slant, mouth curve

_MAN_FACE = "M44 58Q44 32 70 32Q96 32 96 58L95 77Q93 93 80 100Q70 104 60 100Q47 93 45 77Z"
_WOMAN_FACE = "M45 58Q45 33 70 33Q95 33 95 58L94 72Q92 89 77 98Q70 102 63 98Q48 89 46 72Z"
_SHOULDERS = "M8 142Q10 116 38 110L56 103H84L102 110Q130 116 132 142Z"
_SLIM_SHOULDERS = "M18 142Q19 118 42 112L59 105H81L98 112Q121 118 122 142Z"


def _both(*shapes):
    return symmetric(70, *shapes)


def _shine(d, opacity=0.45, width=2.2):
    return line(d, WHITE, width, opacity=opacity)


def _gem(x, y, r, colour):
    return circle(x, y, r, colour, width=1.1) + circle(x - r / 3, y - r / 3, r / 3.5, WHITE, stroke=None, opacity=0.8)


# Each hair style and headgear gives (what lies behind the body, what lies over the face).


def _hair(p):
    fill, strand = cel(p.hair_colour, 4, 2), p.hair_colour.dark
    gloss = line("M53 36Q60 30 70 30", lighter(p.hair_colour.light, 0.4), 2.2, opacity=0.7)
    swept = path("M43 68Q34 42 48 31Q58 21 74 24Q104 26 98 68L93 62Q93 52 88 46Q74 54 55 47Q48 52 47 62Z", fill) + gloss
    parted = [
        path("M43 76Q33 26 70 25Q107 26 97 76Q94 56 84 51Q74 47 70 39Q66 47 56 51Q46 56 43 76Z", fill),
        _both(line("M66 33Q54 40 47 52", strand, 1)),
        gloss,
    ]
    fringe = (
        path("M43 78Q32 25 70 24Q108 25 97 78Q95 60 88 47Q80 56 62 55L66 48Q58 56 48 57Q45 66 43 78Z", fill) + gloss
    )
    wild = "M43 70L35 56L40 52L32 40L44 38L43 25L55 28L61 15L70 24L82 15L86 28L99 26L97 39L108 43L100 53L104 58L97 70L92 51L84 54L78 46L70 54L63 46L55 54L48 51Z"
    plait = [ellipse(44 - i * 0.8, 82 + i * 9, 6.5 - i * 0.4, 6.5, cel(p.hair_colour, 2, 2)) for i in range(4, -1, -1)]
    tie = rect(62, 21, 16, 6, GOLD, r=2)
    return {
        "bald": (None, _shine("M54 42Q60 36 69 36", 0.4, 3)),
        "short": (None, swept),
        "wild": (None, path(wild, fill)),
        "topknot": (circle(70, 16, 10, fill), [parted, tie]),
        "long": (path("M42 50Q30 84 27 118Q48 128 70 118Q92 128 113 118Q110 84 98 50Z", p.hair_colour.dark), parted),
        "bob": (path("M41 48Q28 84 38 99Q70 108 102 99Q112 84 99 48Z", p.hair_colour.dark), fringe),
        "buns": (_both(circle(42, 30, 13, fill), line("M35 30Q40 21 49 26", strand, 1)), fringe),
        "ponytail": (
            path("M80 28Q98 6 113 28Q122 50 116 72Q114 92 122 104Q98 96 98 60Z", fill),
            [fringe, _gem(92, 28, 4, p.colour)],
        ),
        "braids": (
            None,
            [
                _both(path("M37 122L34 135L41 132L46 135L45 122Z", fill), plait, rect(36, 121, 10, 4, GOLD, r=1.5)),
                parted,
            ],
        ),
    }


def _headgear(p):
    cloth, metal = cel(p.colour, 5, 2), cel(p.metal, 7, 0)
    dome = path("M40 56Q38 20 70 19Q102 20 100 56Z", metal) + _shine("M48 42Q51 29 63 26", 0.6, 3)
    band = [
        path("M38 48Q70 40 102 48V57Q70 49 38 57Z", GOLD),
        [circle(x, y, 1.2, INK, stroke=None, opacity=0.6) for x, y in ((45, 51), (56, 49), (84, 49), (95, 51))],
    ]
    cheeks = _both(path("M39 54L49 54Q47 72 53 87Q42 86 38 74Z", cel(p.metal, 2, 2)))
    curtain = path("M40 50L31 96Q70 108 109 96L100 50Z", darker(p.metal.dark, 0.3))
    plume = [
        path("M66 22Q58 2 80 2Q104 3 112 30Q100 18 92 19L95 25Q84 14 74 22Z", cloth),
        line("M71 15Q80 5 98 13", p.colour.dark, 1),
    ]
    horn = path("M44 46Q20 42 19 22Q19 12 25 6Q26 28 48 31Z", cel(PARCHMENT, -3, 3)) + line(
        "M27 37L32 27M36 43L39 31", PARCHMENT.dark, 1.2
    )
    wing = path(
        "M43 52Q24 48 20 36L27 37Q17 28 16 18L25 23Q21 14 23 6Q42 20 47 40Z", cel(Tone(WHITE, "#c3cedb"), -3, 3)
    )
    points = "M42 50L37 20L50 33L56 15L63 30L70 9L77 30L84 15L90 33L103 20L98 50Q70 43 42 50Z"
    hood = "M70 12Q104 22 107 66Q109 96 84 114L70 120Q98 96 94 66Q90 46 70 42Q50 46 46 66Q42 96 70 120L56 114Q31 96 33 66Q36 22 70 12Z"
    return {
        "none": (None, None),
        "helmet": (
            curtain,
            [cheeks, dome, path("M66 20L70 7L74 20V46H66Z", GOLD), band, path("M66 47H74L73 66L70 70L67 66Z", GOLD)],
        ),
        "plumed": (curtain, [plume, cheeks, dome, rect(64, 16, 12, 7, GOLD, r=3), band, _gem(70, 47, 5, p.colour)]),
        "horned": (None, [_both(horn), dome, path("M66 19H74V46H66Z", GOLD), band]),
        "winged": (
            None,
            [_both(wing), dome, band, path("M70 31L78 45L70 57L62 45Z", GOLD), _gem(70, 45, 3.5, p.colour)],
        ),
        "crown": (
            None,
            [
                path(points, GOLD),
                line("M42 44Q70 37 98 44", GOLD.dark, 1.2),
                _gem(70, 35, 4.5, RED),
                _both(_gem(53, 39, 2.8, JADE), circle(37, 20, 2.6, GOLD), circle(56, 15, 2.6, GOLD)),
            ],
        ),
        "circlet": (
            None,
            [
                rod("M45 50Q58 44 70 50Q82 44 95 50", GOLD, 2.4, 1.1),
                path("M70 40L76 49L70 57L64 49Z", GOLD, width=1.1),
                _gem(70, 49, 2.8, p.colour),
            ],
        ),
        "headband": (
            path("M96 50Q114 48 120 64L111 62L113 78Q102 68 96 56Z", cloth),
            [path("M42 47Q70 38 98 47V56Q70 47 42 56Z", cloth), circle(70, 47, 4, GOLD, width=1.1)],
        ),
        "hood": (
            path("M36 60Q70 10 104 60L96 112H44Z", darker(p.colour.dark, 0.5)),
            [path(hood, cloth), line("M68 116Q41 95 44 65Q48 44 70 39Q92 44 96 65Q99 95 72 116", GOLD.light, 1.3)],
        ),
        "cap": (
            _both(path("M46 38L17 42Q13 48 19 51L46 46Z", p.colour.dark)),
            [
                path("M44 50L48 16Q70 4 92 16L96 50Z", cloth),
                line("M59 13L57 44M70 11V44M81 13L83 44", p.colour.dark, 1.2),
                path("M42 44Q70 37 98 44V53Q70 46 42 53Z", NIGHT),
                rect(64, 38, 12, 12, JADE, r=3, stroke=GOLD.light),
            ],
        ),
        "turban": (
            None,
            [
                path("M41 60Q26 24 70 14Q114 24 99 60Q86 52 70 44Q54 52 41 60Z", cloth),
                line(
                    "M70 44Q84 30 97 29M70 44Q56 30 43 29M64 36Q70 24 85 20M40 46Q48 40 60 36M100 46Q92 40 81 36",
                    darker(p.colour.dark),
                    1.2,
                ),
                path("M70 38Q60 16 75 3Q80 20 70 38Z", CREAM),
                circle(70, 40, 6, GOLD),
                _gem(70, 40, 3.3, JADE),
            ],
        ),
        "straw": (
            None,
            [
                path("M70 11Q96 34 127 47Q70 62 13 47Q44 34 70 11Z", cel(SAND, 0, 5)),
                line("M70 12L40 51M70 12L60 54M70 12L80 54M70 12L100 51", SAND.dark, 1),
                path("M70 8L80 20Q70 24 60 20Z", p.colour),
            ],
        ),
    }


def _outfits(p):
    body = _SLIM_SHOULDERS if p.female else _SHOULDERS
    cloth = path(body, cel(p.colour, 10, 0))
    plates = [
        path(
            f"M{4 + i * 2} {146 - i * 9}Q{6 + i * 3} {124 - i * 8} {38 + i} {124 - i * 8.5}Q{47 - i} {130 - i * 8} {42} {142 - i * 9}Q22 {136 - i * 9} {4 + i * 2} {146 - i * 9}Z",
            p.metal,
        )
        for i in range(3)
    ]
    scarf = path("M52 100Q70 114 88 100L94 109Q70 128 46 109Z", cel(p.colour, 3, 3))
    fur = "M70 126L60 130L55 124L44 130L41 124L28 129L28 122L14 124L21 114L17 109L31 106L33 99L45 101L54 96Q58 112 70 118Z"
    scales = [
        path(f"M{x + (y % 2) * 5} {y}h10v3a5 5 0 0 1-10 0Z", p.metal, width=0.9)
        for y in (136, 129, 122, 115, 108)
        for x in range(40, 100, 10)
    ]
    return {
        "plate": [
            cloth,
            path("M42 142L44 112H96L98 142Z", cel(p.metal, 8, 0)),
            _both(plates, circle(32, 116, 2, GOLD, width=0.9)),
            scarf,
            circle(70, 131, 8, GOLD),
            _gem(70, 131, 4.4, p.colour),
        ],
        "scale": [
            cloth,
            clip(path("M44 142L47 108H93L96 142Z", BLACK), scales),
            _both(rod("M46 109L42 142", GOLD, 3.5)),
            scarf,
        ],
        "robe": [
            cloth,
            path("M56 103L70 124L84 103L70 112Z", CREAM),
            path("M56 101L90 142H77L49 107Z", GOLD),
            path("M84 101L55 142H68L91 107Z", GOLD),
            _both(line("M36 122Q33 132 35 142", p.colour.dark, 1.3)),
        ],
        "leather": [
            cloth,
            _both(path("M36 111L55 103L68 124V142H38Q42 126 36 111Z", cel(TIMBER, 3, 0))),
            rod("M96 111L48 144", WOOD, 7),
            rect(68, 121, 11, 11, GOLD, r=2),
            rect(71.5, 124.5, 4, 4, WOOD.dark, stroke=None),
        ],
        "fur": [
            cloth,
            _both(path(fur, cel(Tone("#f0e6d2", "#b8a88c"), 0, 4))),
            circle(70, 124, 6.5, GOLD),
            _gem(70, 124, 3.2, RED),
        ],
    }


def _beards(p):
    fill = cel(p.hair_colour, 3, 2)
    moustache = _both(path("M70 82Q61 79 55 86Q53 90 50 91Q62 92 70 86Z", p.hair_colour.light, width=1.1))
    jaw = "M44 70Q48 83 57 84Q60 95 70 94Q80 95 83 84Q92 83 96 70"
    return {
        "none": None,
        "stubble": clip(
            path(_MAN_FACE, BLACK),
            path("M42 72Q52 86 62 83H78Q88 86 98 72V106H42Z", p.hair_colour.dark, stroke=None, opacity=0.3),
        ),
        "moustache": moustache,
        "goatee": [path("M62 95Q70 92 78 95Q78 108 70 116Q62 108 62 95Z", fill), moustache],
        "full": [path(jaw + "Q100 96 86 106L82 105L78 112L70 114L62 112L58 105L54 106Q40 96 44 70Z", fill), moustache],
        "long": [
            path(jaw + "Q98 98 85 112Q80 128 70 136Q60 128 55 112Q42 98 44 70Z", fill),
            line("M62 102Q63 114 67 122M78 102Q77 114 73 122M70 100V112", p.hair_colour.dark, 1),
            moustache,
        ],
    }


def _marks(p):
    return {
        "none": None,
        "scar": line("M87 56L82 82M81 77L86 78", "#a84a3c", 1.5, opacity=0.85),
        "patch": [line("M45 74L94 55", INK, 2), path("M73 63L89 59Q92 75 81 76Q73 75 73 63Z", "#33282a")],
        "paint": _both(path("M47 75L62 77L48 80ZM50 82L60 81L52 86Z", p.colour.dark, stroke=None)),
        "freckles": _both(
            [circle(x, y, 0.8, darker(p.skin.dark), stroke=None) for x, y in ((54, 77), (58, 79), (61, 76.5), (55, 81))]
        ),
        "wrinkles": _both(line("M53 75Q58 77 63 75M62 80Q58 83 58 87", darker(p.skin.dark, 0.2), 1)),
    }


def _features(p):
    slant, curve = MOODS[p.mood]
    lid = 62.5 + max(slant, 0) * 0.4 - (1 if p.female else 0)
    outline = f"M51.5 68Q57 {lid - 1.5} 65 {68.5 if slant < 2 else 68}Q59 74.5 51.5 68Z".replace("Q57", "Q58")
    white = path(outline, WHITE, stroke=None)
    iris = [circle(59, 67.8, 3.7, p.eyes, stroke=None), circle(59, 67.8, 1.9, INK, stroke=None)]
    eye = group(
        white,
        clip(white, iris),
        line(f"M51 68Q58 {lid - 1.7} 65.3 68.4", INK, 1.7),
        p.female and line("M52 67.6L48.8 65.4", INK, 1.5),
        at=(0, -20.4),
        scale=(1, 1.3),
    )
    thickness = 1.9 if p.female else 3.6
    brow = path(
        f"M49 {60 - slant / 2}Q56 {55 - slant / 4} 66 {58 + slant * 0.7}v{thickness * 0.8}Q56 {55.5 + thickness - slant / 4} 49 {60.6 - slant / 2}Z",
        darker(p.hair_colour.dark, 0.25),
        stroke=None,
    )
    lips = path(
        f"M63 {88 - curve / 4}Q67 85.2 70 86.8Q73 85.2 77 {88 - curve / 4}Q70 {94 + curve / 4} 63 {88 - curve / 4}Z",
        mix(p.skin.dark, "#c92f45", 0.7),
        stroke=None,
    )
    return [
        _both(eye, brow, glow(54, 79, 8, "#f0605a", 0.4 if p.female else 0.18, ry=5)),
        [circle(x, 66.4, 1.1, WHITE, stroke=None) for x in (57.8, 79.8)],
        line(
            "M68 80Q70.5 81.6 73 79.5" if p.female else "M72 69L75 79Q71 82.5 66.5 80", darker(p.skin.dark, 0.35), 1.3
        ),
        p.female and lips,
        line(
            f"M63 {89 - curve / 3}Q70 {89 + curve * 0.6} 77 {89 - curve / 3}",
            darker("#8a3a30", 0.4),
            1.1 if p.female else 1.6,
        ),
    ]


def _pick(kind, choice, options):
    if choice not in options:
        raise BakeError(f"unknown {kind} '{choice}' (there are: {', '.join(options)})")
    return options[choice]


def _traits(seed, female, given):
    dice = random.Random(f"portrait {seed}")
    drawn = {
        "skin": list(SKINS),
        "hair_colour": list(HAIR_COLOURS),
        "hair": ["long", "bob", "buns", "ponytail", "braids"]
        if female
        else ["short", "wild", "topknot", "long", "bald"],
        "headgear": ["none", "circlet", "winged", "hood", "headband"]
        if female
        else ["none", "helmet", "plumed", "horned", "headband", "hood", "cap", "turban", "straw"],
        "beard": ["none"] if female else ["none", "stubble", "moustache", "goatee", "full", "long"],
        "outfit": ["plate", "scale", "robe", "leather", "fur"],
        "mark": ["none"] * 6 + ["scar", "paint", "freckles" if female else "patch"],
        "mood": ["calm", "smile", "stern"] if female else list(MOODS),
        "eyes": EYE_COLOURS,
        "colour": CLOTH_COLOURS,
        "metal": (STEEL, STEEL, IRON, BRONZE),
        "ground": GROUNDS,
    }
    for name in given:
        _pick("trait", name, drawn)
    p = SimpleNamespace(female=female, **{name: dice.choice(options) for name, options in drawn.items()} | given)
    p.skin = _pick("skin", p.skin, SKINS)
    p.hair_colour = _pick("hair colour", p.hair_colour, HAIR_COLOURS)
    p.colour, p.metal = tone(p.colour), tone(p.metal)
    _pick("mood", p.mood, MOODS)
    return p


def portrait(seed=0, female=False, size=140, **traits):
    """A square portrait. Traits that are not given (docs/content.md lists them) follow from the seed."""
    p = _traits(seed, female, traits)
    hair_behind, hair = _pick("hair", p.hair, _hair(p))
    gear_behind, gear = _pick("headgear", p.headgear, _headgear(p))
    if p.headgear not in ("none", "circlet", "headband", "crown"):
        below_brim = rect(44, 44, 52, 60, BLACK) if p.headgear == "hood" else rect(0, 48, 140, 92, BLACK)
        hair, hair_behind = clip(below_brim, hair), clip(below_brim, hair_behind)
    neck_half = 9 if female else 12
    figure = [
        hair_behind,
        gear_behind,
        path(f"M{70 - neck_half} 88V104L70 126L{70 + neck_half} 104V88Z", p.skin.dark),
        clip(path("M0 0H57V102Q70 120 83 102V0H140V144H0Z", BLACK), _pick("outfit", p.outfit, _outfits(p))),
        _both(ellipse(44, 71, 4.5, 7, p.skin.dark), female and _gem(44, 81, 2.4, GOLD)),
        path(_WOMAN_FACE if female else _MAN_FACE, cel(p.skin, 5, 2)),
        _features(p),
        _pick("mark", p.mark, _marks(p)),
        _pick("beard", p.beard, _beards(p)),
        hair,
        gear,
    ]
    if p.ground is None:
        return Picture(140, 140, figure).resized(size)
    light, dark = tone(p.ground)
    ground = rect(
        0,
        0,
        140,
        140,
        radial(lighter(light, 0.25), mix(light, dark, 0.4), dark, centre=(0.5, 0.42), radius=0.72),
        r=12,
        stroke=None,
    )
    rays = star(70, 62, 150, WHITE, points=14, inner=0.2, stroke=None, opacity=0.09)
    return Picture(140, 140, ground, clip(ground, rays, shadowed(figure, dx=2, radius=2.5, opacity=0.4))).resized(size)
