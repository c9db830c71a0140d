"""The guide who teaches the game, with her speech bubble, focus ring and pointer; and the loading bar's runner."""

from baker.api import Sheet
from baker.draw import *
from baker.portrait import SKINS, portrait
from content.art.shared.panels import GILT

frames = Sheet("button_04")


def guide():
    cloth, skin = JADE, SKINS["fair"]
    head = portrait(
        3,
        True,
        skin="fair",
        hair_colour="black",
        hair="buns",
        headgear="circlet",
        outfit="robe",
        mark="none",
        mood="smile",
        colour=cloth,
        ground=None,
    )
    sleeve = [
        path("M28 138Q20 176 24 206Q44 224 74 206L76 176L52 168L50 138", cel(cloth, -4, 4)),
        rod("M72 177Q68 192 71 206", GOLD, 4),
    ]
    return Picture(
        160,
        270,
        glow(80, 260, 62, BLACK, 0.5, ry=9),
        symmetric(80, ellipse(66, 258, 11, 6, RED)),
        path("M48 136Q50 200 34 252Q80 266 126 252Q110 200 112 136Z", cel(cloth, 10, 0)),
        path("M72 158L62 258Q80 260 98 258L88 158Z", cel(PARCHMENT, 5, 0)),
        rod("M36 249Q80 263 124 249", GOLD, 3.5),
        symmetric(80, sleeve),
        path("M47 132H113V160H47Z", cloth.light, stroke=None),
        clip(rect(0, 0, 160, 141, BLACK), group(head, at=(10, 0))),
        path("M52 139H108L106 163H54Z", cel(RED, 6, 3)),
        rod("M54 151H106", GOLD, 2.5, 1.1),
        circle(80, 151, 5.5, JADE, stroke=GOLD.light),
        group(
            rect(52, 178, 56, 13, PARCHMENT, r=3),
            symmetric(80, rect(47, 176, 7, 17, WOOD, r=2)),
            rotate=-14,
            about=(80, 184),
        ),
        [ellipse(x, y, 6, 7, cel(skin, 2, 2), width=1.2) for x, y in ((75, 188), (85, 186))],
    )


def bubble():
    # No tail: one picture serves a bubble on either side of its speaker.
    outline = "M25 3H364Q377 3 377 16V95Q377 108 364 108H25Q12 108 12 95V16Q12 3 25 3Z"
    return Picture(
        380,
        112,
        path(outline, Tone("#fffaea", "#f1dfb4"), width=2.2),
        rect(16, 7, 357, 97, r=9.5, stroke="#cfa65c", width=1),
    )


def runner(stride):
    """A spearman at a run, facing right; stride is 1 or -1."""
    ahead, behind = "M27 40L36 44L35 52L39 52", "M25 40L19 47L11 45L10 48"
    passing = ("M27 40L32 46L25 50L26 53", "M25 40L25 47L21 54L25 54")
    near, far = (ahead, behind) if stride > 0 else passing
    body = [
        path(
            "M23 25Q10 24 4 31Q12 31 13 37Q20 36 24 32Z" if stride > 0 else "M23 25Q12 28 4 25Q8 33 10 38Q20 37 24 32Z",
            RED,
            width=1.2,
        ),
        rod(far, WOOD.dark, 3.6, 1.1),
        rod(near, WOOD, 3.6, 1.1),
        rod("M24 40L49 12", TIMBER, 1.8, 1),
        path("M46 12L54 5L50 16Z", STEEL, width=1.1),
        path("M23 25H34L33 42H19Z", cel(OURS, 3, 2), width=1.2),
        path("M29 8Q24 0 14 6Q21 6 24 12Z", RED, width=1.1),
        circle(30, 18, 8.5, cel(SKIN, -2, 1), width=1.2),
        path("M20.5 22Q18 7 30 7.5Q39 8 39.5 16H28L26 23Z", cel(STEEL, -3, 1), width=1.2),
        circle(34.5, 19.3, 1.2, INK, stroke=None),
        circle(29, 34, 7.5, GILT, width=1.2),
        circle(29, 34, 2.6, OURS, width=1),
    ]
    return Picture(56, 56, group(body, at=(0, 0.8 if stride > 0 else -0.8)))


frames["guide"] = guide()
frames["speech_bubble"] = bubble()
# The ring encloses a focus square of 80 points whose corner lies at (8, 10) from its bottom-left. It is open
# below, where buttons have their captions.
RING = "M19 80.4A42 42 0 1 1 77 80.4"
frames["focus_ring"] = Picture(
    96,
    100,
    blur(1.6, line(RING, "#ffc83c", 6)),
    line(RING, INK, 5.5, opacity=0.7),
    line(RING, "#fff0a8", 3.2),
)
frames["pointer"] = Picture(
    48,
    56,
    path("M15 3H33V26H45L24 53L3 26H15Z", linear("#fff6c8", "#ffc83c", "#e8871c"), width=2.2),
    line("M18.5 7V29.5H10.5", WHITE, 1.8, opacity=0.8),
)
frames["runner_0"] = runner(1)
frames["runner_1"] = runner(-1)
