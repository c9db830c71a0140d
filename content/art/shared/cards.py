"""Frames and empty places that several features ask for by number."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.icons import GEM
from content.art.shared.panels import GILT, inset, sunken, trimmed

frames = Sheet("button_04")

SHADOW_FIGURE = (
    "M12 140Q14 114 42 108L58 101V94Q46 86 45 66Q43 30 70 30Q97 30 95 66Q94 86 82 94V101L98 108Q126 114 128 140Z"
)


def hollow_frame(size, r):
    return Picture(size, size, inset(size, 0.8, r=r, width=1.6), inset(size, 0.8, r=r, stroke=GILT, width=0.8))


def gems(*places):
    """A heap of gems, each at (x, y, scale)."""
    return Picture(
        56,
        56,
        glow(28, 30, 28, "#7dffc4", 0.4),
        [group(GEM, at=(x - 14 * s, y - 14 * s), scale=s) for x, y, s in places],
    )


def vacancy(*shapes):
    ground = rect(0, 0, 140, 140, radial("#3d4c60", "#171d27", radius=0.7), r=12, stroke=None)
    return Picture(140, 140, ground, clip(ground, shapes))


frames["card_frame"] = hollow_frame(90, 7.5)
frames["item_frame"] = hollow_frame(60, 6.5)
frames["item_name_plate"] = trimmed((64, 22), WOOD, trim="#a87a42", r=5)
frames["hero_name_plate"] = trimmed((94, 24), WOOD, trim="#a87a42", r=6)
frames["list_row"] = trimmed((325, 58), Tone("#43556c", "#2b384a"), trim="#62768f")
frames["no_hero"] = vacancy(
    path(SHADOW_FIGURE, "#0e1218", stroke="#4d5d72", width=2), text(70, 80, "?", 44, "#5f7188", stroke=None)
)
frames["no_soldier"] = vacancy(icon("spartan-helmet", 70, 70, 92, "#0e1218", stroke="#4d5d72"))
frames["no_skill"] = sunken(56, NIGHT).plus(star(28, 28, 13, "#232d3a", points=4, inner=0.4, stroke="#3d4b5e", width=1))
frames["nothing"] = Picture(56, 56)
# Nearly white, as the game tints one copy brown for the track and lays a plain one over it.
frames["slider_bar"] = Picture(200, 14, rect(0.8, 0.8, 198.4, 12.4, Tone("#fff0b4", "#dfa63c"), r=6.2))
frames["gems_few"] = gems((28, 29, 1.5))
frames["gems_some"] = gems((17, 33, 1.05), (39, 33, 1.05), (28, 27, 1.3))
frames["gems_many"] = gems((28, 14, 0.9), (17, 24, 0.9), (39, 24, 0.9), (12, 39, 0.85), (44, 39, 0.85), (28, 37, 1.25))
