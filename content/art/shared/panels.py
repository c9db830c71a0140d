"""Panels, cells and ribbons. Those that stretch are drawn to be cut in thirds."""

from baker.api import Sheet, picture
from baker.layout import titled_ribbon
from baker.draw import *

frames = Sheet("texture_02")

GILT = linear("#fff3bd", "#e8b84e", "#a96f1e")


def stretching(material):
    """A gradient that changes only in the middle third, so that it stays even on a stretched panel."""
    return linear((1 / 3, material.light), (2 / 3, material.dark))


def corners(width, height, *shapes):
    """The shapes, drawn for the top-left corner, in all four."""
    top = symmetric(width / 2, *shapes)
    return top + group(top, at=(0, height), scale=(1, -1))


def inset(size, by, fill=None, r=0, **style):
    width, height = size if isinstance(size, tuple) else (size, size)
    return rect(by, by, width - 2 * by, height - 2 * by, fill, r=r, **style)


def bracket():
    """The gold mount on the top-left corner of a panel."""
    return [
        line("M17 37Q17 27 23 26Q28 26 26.5 23Q27 17 37 17", GOLD.dark, 1, opacity=0.55),
        path(
            "M1.5 11Q1.5 1.5 11 1.5H36L42 7L36 12.5H24Q22 22 12.5 24V36L7 42L1.5 36Z",
            linear("#fff3bd", "#e2ac42", "#b47a22", angle=45),
        ),
        line("M24 7H35M7 24V35", "#8a5716", 1.2),
        circle(11.5, 11.5, 5.2, JADE, width=1.2),
        circle(10, 10, 1.5, WHITE, stroke=None, opacity=0.75),
    ]


def panel(width=144, height=144):
    size = (width, height)
    return Picture(
        *size,
        inset(size, 2.5, stretching(Tone("#80522f", "#4d2e1a")), r=10, width=2),
        inset(size, 4.4, r=8, stroke="#c08d55", width=1, opacity=0.6),
        inset(size, 7.5, r=6, stroke=WOOD.dark, width=0.8, opacity=0.6),
        inset(size, 11.5, stretching(SLATE), r=4, width=3.6),
        inset(size, 15, r=3, stroke=BLACK, width=4, opacity=0.16),
        inset(size, 11.5, r=4, stroke="#e0b050", width=1.6),
        corners(*size, bracket()),
    )


def trimmed(size, material, trim=GOLD.dark, r=7, opacity=1):
    """A plain box with a dark outline and a thin bright line inside it."""
    box = inset(size, 1, stretching(material), r=r, opacity=opacity)
    dimensions = size if isinstance(size, tuple) else (size, size)
    return Picture(*dimensions, box, inset(size, 2.6, r=r - 1.5, stroke=trim, width=1.1))


def sunken(size, material, r=6, edge="#5b6a7d"):
    box = inset(size, 1.2, stretching(material), r=r, width=1)
    dimensions = size if isinstance(size, tuple) else (size, size)
    lip = group(inset(size, 0, r=r + 1, stroke=BLACK, width=4, opacity=0.22), at=(0, 1.2))
    return Picture(*dimensions, inset(size, 0.5, r=r + 0.6, stroke=edge, width=1), box, clip(box, lip))


def ribbon(width, height, cloth=RED):
    """A title banner with folded, swallow-tailed ends. Its caption sits a little above the middle."""
    w = width * 56 / height
    tail = [
        path("M44 14H3L15 32L3 51H50Z", Tone(mix(*cloth), darker(cloth.dark, 0.2))),
        line("M10 18H32M10 47H32", GOLD.dark, 1),
        path("M30 44L50 51V44Z", darker(cloth.dark, 0.55)),
    ]
    face = rect(30, 3, w - 60, 42, linear(lighter(cloth.light, 0.08), mix(*cloth), cloth.dark), r=3)
    stud = path("M43 18L48 24L43 30L38 24Z", GILT, width=1)
    return Picture(
        w,
        56,
        shadowed(symmetric(w / 2, tail), face, dy=2),
        rect(31, 4, w - 62, 18, WHITE, stroke=None, opacity=0.07),
        [rect(30, y, w - 60, 3.4, GILT, r=1.5, width=1) for y in (3, 41.6)],
        symmetric(w / 2, stud),
    ).resized(width, height)


def worded(width, cloth, words):
    """The ribbon of a window's frame of this width with the title's words in it, for a window without a title label
    of its own; the frame's node draws it at its own size over the window's top edge."""
    across, high = (320, 56) if width >= 360 else (220, 40)
    return Picture(
        across,
        high,
        ribbon(across, high, cloth),
        text(across / 2, high * 0.6, words, 26 if high > 50 else 20),
    )


# The words on the frames of the windows that carry their title there, by the width of the window.
for width, cloth, title, words in (
    (720, RED, "mail", "Mail"),
    (260, RED, "letter", "A Letter"),
    (704, RED, "letter", "Write a Letter"),
    (400, RED, "invitation", "Invitation"),
    (540, RED, "training", "Training"),
    (540, RED, "promotion", "Promotion"),
    (640, RED, "soldiers", "Assign Soldiers"),
    (716, RED, "skills", "Learn Skills"),
):
    picture(titled_ribbon(width, "blue" if cloth is BLUE else "", title), worded(width, cloth, words))


def fading(colour, opacity):
    return linear((0, colour, 0), (0.25, colour, opacity), (0.75, colour, opacity), (1, colour, 0), angle=0)


frames["panel"] = panel()
frames["panel_small"] = Picture(
    72,
    72,
    inset(72, 1.5, stretching(WOOD), r=9),
    inset(72, 3, r=7.5, stroke="#c08d55", width=0.8, opacity=0.6),
    inset(72, 6.5, stretching(SLATE), r=4, width=3),
    inset(72, 6.5, r=4, stroke="#e0b050", width=1.2),
    corners(72, 72, path("M1 8Q1 1 8 1H18L14 7.5Q8 8 7.5 14L1 18Z", GILT, width=1.1)),
)
frames["panel_inner"] = sunken(36, NIGHT)
frames["panel_wood"] = trimmed(48, WOOD, r=9)
frames["panel_glass"] = trimmed(36, NIGHT, opacity=0.84)


def parchment(width=72, height=72):
    size = (width, height)
    return Picture(
        *size,
        inset(size, 1, stretching(Tone("#f9edcc", "#e9d3a2")), r=7),
        inset(size, 3.5, r=5, stroke="#c9a468", width=3.5, opacity=0.45),
        inset(size, 6.5, r=2, stroke="#a97f42", width=0.8),
        corners(*size, path("M6.5 6.5H15L6.5 15Z", "#a97f42", stroke=None)),
    )


frames["panel_parchment"] = parchment()
frames["cell"] = trimmed(36, Tone("#43556c", "#2b384a"), trim="#62768f")
frames["cell_selected"] = trimmed(36, Tone("#3b7a68", "#23493f"), trim=GOLD.light)
frames["cell_disabled"] = trimmed(36, Tone("#33373e", "#24272c"), trim="#474c54")
frames["highlight"] = Picture(
    48,
    48,
    blur(1.2, inset(48, 3.5, r=7, stroke="#ffc83c", width=3.5)),
    inset(48, 3.5, r=7, stroke="#fff6c8", width=1.8),
)
frames["input_box"] = sunken(36, Tone("#efe2c0", "#fffaf0"), edge=GOLD.dark)
frames["name_plate"] = trimmed((90, 24), WOOD, trim="#a87a42", r=6)
frames["value_plate"] = sunken((90, 24), NIGHT, r=7)
frames["header"] = Picture(
    240,
    30,
    rect(0, 1, 240, 28, fading("#0d1118", 0.7), stroke=None),
    [rect(0, y, 240, 1, fading(GOLD.dark, 1), stroke=None) for y in (0.5, 28.5)],
)
DIVIDER = Picture(
    300,
    10,
    rect(0, 4.5, 300, 1.2, fading(GOLD.dark, 0.9), stroke=None),
    path("M150 1L156 5L150 9L144 5Z", GILT, width=0.8),
)
frames["divider"] = DIVIDER
frames["title_ribbon"] = ribbon(320, 56)
frames["title_ribbon_wide"] = ribbon(440, 56)
frames["title_ribbon_small"] = ribbon(220, 40)
frames["title_ribbon_blue"] = ribbon(320, 56, BLUE)

frames["slot"] = sunken(56, NIGHT)
frames["slot_large"] = sunken(90, NIGHT, r=8)
frames["slot_locked"] = sunken(56, NIGHT).plus(icon("padlock", 28, 28, 28, IRON))
frames["slot_add"] = sunken(56, NIGHT).plus(line("M28 18V38M18 28H38", "#5b6a7d", 4))

frames["backdrop"] = Picture(
    400,
    240,
    rect(0, 0, 400, 240, radial("#3a4c63", "#222d3d", "#10151d", centre=(0.5, 0.4), radius=0.75), stroke=None),
    [line([(x, 0), (x + lean, 240)], WHITE, 0.5, opacity=0.035) for x in range(-240, 641, 20) for lean in (-240, 240)],
)
frames["glow"] = Picture(96, 96, glow(48, 48, 48, "#fff0b8"))
RAYS = Picture(
    200, 200, star(100, 100, 100, radial((0, "#fff6cf", 0.95), (1, "#ffd76a", 0)), points=14, inner=0.3, stroke=None)
)
frames["rays"] = RAYS
frames["blank"] = Picture(6, 6)
frames["white"] = Picture(6, 6, rect(0, 0, 6, 6, WHITE, stroke=None))
frames["heroes_ribbon"] = ribbon(320, 56).plus(text(160, 34, "Heroes", 26))
