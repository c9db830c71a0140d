"""Progress bars and the slider."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT

frames = Sheet("texture_02")

COLOURS = {
    "gold": GOLD,
    "jade": Tone("#7fdc8e", "#238a4c"),
    "red": Tone("#ff7d5e", "#b02618"),
    "blue": Tone("#7cc0ff", "#2860b8"),
}
TROUGH_WIDTHS = (80, 100, 120, 160, 200, 240, 300)


def bar(width, height, colour):
    return Picture(
        width,
        height,
        rect(0, 0, width, height, linear(colour.light, mix(*colour), colour.dark), r=height / 2.4, stroke=None),
        rect(2.5, height * 0.12, width - 5, height * 0.3, WHITE, r=height * 0.15, stroke=None, opacity=0.35),
    )


def trough(bar_width, bar_height=12):
    """What lies behind a bar of that size: three points larger all round."""
    width, height = bar_width + 6, bar_height + 6
    return Picture(
        width,
        height,
        rect(0.6, 0.6, width - 1.2, height - 1.2, Tone("#8a6428", "#d9ae58"), r=height / 2.3, width=1),
        rect(2.4, 2.4, width - 4.8, height - 4.8, Tone("#0b0e13", "#222b38"), r=bar_height / 2.3, width=0.8),
    )


for name, colour in COLOURS.items():
    frames[f"bar_{name}"] = bar(30, 12, colour)
    frames[f"bar_{name}_thick"] = bar(30, 18, colour)
for width in TROUGH_WIDTHS:
    frames[f"bar_back_{width}"] = trough(width)
frames["bar_back_500_thick"] = trough(500, 18)

frames["slider_track"] = trough(234)
frames["slider_fill"] = Picture(240, 18, group(bar(234, 12, COLOURS["jade"]), at=(3, 3)))
frames["slider_thumb"] = Picture(
    32,
    32,
    shadowed(circle(16, 15.5, 13, GILT)),
    circle(16, 15.5, 8, JADE, width=1.1),
    ellipse(13.5, 12, 3, 2, WHITE, stroke=None, opacity=0.6),
)
