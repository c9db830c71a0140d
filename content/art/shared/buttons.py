"""Buttons, tabs, arrows and check boxes."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT, sunken

frames = Sheet("button_05")

COLOURS = {"jade": JADE, "wood": Tone("#96623a", "#4f2f1a"), "red": RED, "blue": BLUE}
SIZES = {"_small": (84, 34), "": (124, 44), "_large": (170, 52), "_wide": (230, 52)}
TAB_SIZES = {"_small": (84, 34), "": (112, 38), "_wide": (144, 38)}
DIRECTIONS = {"up": 0, "right": 90, "down": 180, "left": 270}


def add_button(sheet, name, picture):
    """Adds the frames name, name_pressed and name_disabled."""
    sheet[name] = picture
    sheet[f"{name}_pressed"] = picture.pressed()
    sheet[f"{name}_disabled"] = picture.disabled()


def button(width, height, colour):
    r = min(10, height / 4.2)
    face = rect(
        3.6,
        3.4,
        width - 7.2,
        height - 8.4,
        linear(lighter(colour.light, 0.1), mix(*colour, 0.55), colour.dark),
        r=r - 2.4,
        width=1,
    )
    return Picture(
        width,
        height,
        rect(1, 3, width - 2, height - 3, BLACK, r=r + 1, stroke=None, opacity=0.4),
        rect(1.2, 1, width - 2.4, height - 3.6, GILT, r=r, width=1.4),
        face,
        rect(5.4, 5, width - 10.8, height * 0.38, linear((0, WHITE, 0.3), (1, WHITE, 0.04)), r=r - 4, stroke=None),
        line([(r + 2, height - 6.6), (width - r - 2, height - 6.6)], colour.light, 1, opacity=0.55),
    )


def tab(width, height, selected):
    top = 1 if selected else 4

    def outline(by):
        return f"M{1 + by} {height + 2}V{top + 10}Q{1 + by} {top + by} 11 {top + by}H{width - 11}Q{width - 1 - by} {top + by} {width - 1 - by} {top + 10}V{height + 2}"

    return Picture(
        width,
        height,
        path(outline(0), RED if selected else WOOD),
        line(outline(2), GOLD.light if selected else "#a87a42", 1.5 if selected else 1),
        rect(
            6,
            top + 4,
            width - 12,
            height * 0.34,
            linear((0, WHITE, 0.22 if selected else 0.1), (1, WHITE, 0)),
            r=5,
            stroke=None,
        ),
        rect(0.3, height - 2, width - 0.6, 2, GOLD.dark if selected else INK, stroke=None),
    )


def worded_tab(sheet, name, word, size=""):
    """The frames name, name_selected and name_disabled of a tab with its word drawn in, for a tab item that has no
    caption of its own."""
    width, height = TAB_SIZES[f"_{size}" if size else ""]
    words = 16 if size == "small" else 18

    def drawn(selected):
        top = 1 if selected else 4
        return tab(width, height, selected).plus(text(width / 2, (top + height) / 2 + words * 0.36, word, words))

    sheet[name] = drawn(False)
    sheet[f"{name}_selected"] = drawn(True)
    sheet[f"{name}_disabled"] = drawn(False).disabled()


def round_button(strokes, colour, size, turn=0):
    """A medallion with a sign made of strokes on a 64-point grid."""
    sign = group(rod(strokes, CREAM, 6.5, 1.8), rotate=turn, about=(32, 31.5))
    return medallion(None, colour).plus(sign).resized(size)


def arrow(turn):
    head = path("M16 4L29 25L16 20.5L3 25Z", GILT) + path(
        "M16 6.5L26.5 23L16 19.5Z", "#a96f1e", stroke=None, opacity=0.4
    )
    return Picture(32, 32, shadowed(group(head, rotate=turn, about=(16, 16)), dy=1))


for colour_name, colour in COLOURS.items():
    for suffix, size in SIZES.items():
        add_button(frames, f"button_{colour_name}{suffix}", button(*size, colour))

for suffix, size in TAB_SIZES.items():
    frames[f"tab{suffix}"] = tab(*size, False)
    frames[f"tab{suffix}_selected"] = tab(*size, True)
    frames[f"tab{suffix}_disabled"] = tab(*size, False).disabled()

add_button(frames, "close", round_button("M22 21.5L42 41.5M42 21.5L22 41.5", RED, 46))
add_button(frames, "back", round_button("M45 31.5H20M30 20.5L19 31.5L30 42.5", COLOURS["wood"], 52))
add_button(frames, "plus", round_button("M32 19.5V43.5M20 31.5H44", JADE, 34))
add_button(frames, "minus", round_button("M20 31.5H44", RED, 34))
add_button(frames, "help", medallion(None, BLUE).plus(text(32, 45, "?", 42)).resized(38))
add_button(frames, "round", medallion(None, COLOURS["wood"]))
for direction, turn in DIRECTIONS.items():
    add_button(frames, f"arrow_{direction}", arrow(turn))
    add_button(frames, f"step_{direction}", round_button("M21 36.5L32 24.5L43 36.5", COLOURS["wood"], 40, turn))

TICK = rod("M8 15L13.5 21.5L24 7", "#7fe08a", 3.6, 1.3)
frames["checkbox"] = sunken(30, NIGHT, edge=GOLD.dark)
frames["checkbox_checked"] = sunken(30, NIGHT, edge=GOLD.dark).plus(TICK)
frames["icon_tick"] = Picture(30, 30, TICK)

# Buttons that carry their words, for items without a caption of their own.
for name, word in (("min", "Least"), ("max", "Most")):
    add_button(frames, f"button_{name}", button(*SIZES["_small"], COLOURS["wood"]).plus(text(42, 23, word, 16)))
add_button(frames, "button_maximum", button(*SIZES[""], COLOURS["wood"]).plus(text(62, 28, "Maximum", 20)))
