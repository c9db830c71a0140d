"""A small SVG drawing library. Sizes are design points; (0, 0) is the TOP-left and y grows downward.

Shapes are plain SVG text, so they nest freely and mix with hand-written elements. Wherever shapes are taken,
lists and generators of shapes are taken too, and None and False are skipped.

A fill is a colour, None, a Tone (a gradient from light down to dark), cel(tone), linear(...) or radial(...).
Every shape also takes stroke= (INK; None for no outline), width= (of the outline) and opacity=.
"""

import hashlib
import math
import re
from collections import namedtuple
from pathlib import Path
from xml.sax.saxutils import escape

from . import icon_pack
from .palette import *

OUTLINE = 1.5

_definitions = {}
_Cel = namedtuple("_Cel", "tone dx dy")


def _join(shapes):
    if isinstance(shapes, str):
        return shapes
    if isinstance(shapes, Picture):
        return shapes.body
    return "".join(map(_join, shapes)) if shapes else ""


def _define(tag, attributes, inside):
    """A reference to a gradient, clip or filter. Each picture gathers the definitions that it refers to."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{inside}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{inside}</{tag}>'
    return f"url(#{name})"


def _referenced(text, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{10})\)", text):
        if name not in found:
            found[name] = _definitions[name]
            _referenced(found[name], found)
    return found


class Picture:
    """Shapes on a canvas. It is also a shape itself, so one picture can be built from another."""

    def __init__(self, width, height, *shapes):
        self.width, self.height, self.size = width, height, (width, height)
        self.body = _join(shapes)
        self.svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {width:g} {height:g}" preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">'
            f'<defs>{"".join(_referenced(self.body, {}).values())}</defs>{self.body}</svg>'
        )

    def plus(self, *shapes):
        return Picture(*self.size, self, shapes)

    def resized(self, width, height=None):
        height = height or self.height * width / self.width
        return Picture(width, height, group(self, scale=(width / self.width, height / self.height)))

    def mirrored(self):
        return Picture(*self.size, group(self, at=(self.width, 0), scale=(-1, 1)))

    def pressed(self):
        return Picture(*self.size, _recolour(self, 1, 0.72))

    def disabled(self):
        return Picture(*self.size, _recolour(self, 0.08, 0.85))


def svg_file(path, width, height):
    """A hand-written SVG file (which needs a viewBox) as a Picture."""
    source = Path(path).read_text(encoding="utf-8")
    return Picture(width, height, source[max(source.find("<svg"), 0) :])


# Fills


def _stops(stops):
    """Each stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    text = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        text += f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
    return text


def linear(*stops, angle=90):
    """A gradient across the shape's box: 90 runs downward, 0 to the right."""
    dx, dy = math.cos(math.radians(angle)) / 2, math.sin(math.radians(angle)) / 2
    ends = f'x1="{0.5 - dx:.3f}" y1="{0.5 - dy:.3f}" x2="{0.5 + dx:.3f}" y2="{0.5 + dy:.3f}"'
    return _define("linearGradient", ends, _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", f'cx="{centre[0]:g}" cy="{centre[1]:g}" r="{radius:g}"', _stops(stops))


def cel(colour, dx=3, dy=2):
    """Flat two-tone shading: lit from the top-left, with a shaded rim dx wide on the right and dy below."""
    return _Cel(tone(colour), dx, dy)


def _paint(fill):
    return linear(*fill) if isinstance(fill, Tone) else fill or "none"


# Shapes


def _shape(element, fill, stroke=INK, width=OUTLINE, opacity=1, dash=None):
    if isinstance(fill, _Cel):
        plain = f'<{element} fill="{fill.tone.dark}"/>'
        lit = group(f'<{element} fill="{fill.tone.light}"/>', at=(-fill.dx, -fill.dy))
        return group(plain, clip(plain, lit), _shape(element, None, stroke, width), opacity=opacity)
    style = f' stroke="{_paint(stroke)}" stroke-width="{width:g}"' if stroke and width else ""
    style += f' opacity="{opacity:g}"' if opacity != 1 else ""
    style += f' stroke-dasharray="{dash}"' if dash else ""
    return f'<{element} fill="{_paint(fill)}"{style}/>'


def rect(x, y, w, h, fill=None, r=0, **style):
    return _shape(f'rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{max(r, 0):g}"', fill, **style)


def ellipse(x, y, rx, ry, fill=None, **style):
    return _shape(f'ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', fill, **style)


def circle(x, y, r, fill=None, **style):
    return ellipse(x, y, r, r, fill, **style)


def path(d, fill=None, **style):
    return _shape(f'path d="{d}"', fill, **style)


def _through(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points)


def polygon(points, fill=None, **style):
    return path(_through(points) + "Z", fill, **style)


def line(points, stroke=INK, width=OUTLINE, **style):
    """An open line through points, or along path data."""
    return path(points if isinstance(points, str) else _through(points), None, stroke=stroke, width=width, **style)


def rod(points, colour, width=3, outline=OUTLINE):
    """A thick outlined line: a shaft, a limb, a rope."""
    return line(points, INK, width + 2 * outline) + line(points, tone(colour).light, width)


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y); 0 degrees is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, r, fill=GOLD, points=5, inner=0.5, **style):
    corners = [polar(x, y, r * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)]
    return polygon(corners, fill, **style)


def sparkle(x, y, r, colour=WHITE, opacity=1):
    return star(x, y, r, colour, points=4, inner=0.22, stroke=None, opacity=opacity)


def glow(x, y, r, colour, opacity=1, ry=None):
    """A soft round light, or with BLACK a soft shadow."""
    return ellipse(
        x, y, r, ry or r, radial((0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0)), stroke=None
    )


def text(x, y, words, size, fill=CREAM, stroke=INK, width=None, anchor="middle", spacing=0):
    """Outlined lettering whose base line is at y."""
    start = (
        f'<text x="{x:g}" y="{y:g}" font-family="Caladea" font-weight="bold" font-size="{size:g}" '
        f'text-anchor="{anchor}" letter-spacing="{spacing:g}"'
    )
    end = f">{escape(str(words))}</text>"
    rim = stroke and f'{start} fill="{stroke}" stroke="{stroke}" stroke-width="{width or size / 6:g}"{end}'
    return _join([rim, f'{start} fill="{_paint(fill)}"{end}'])


def icon(name, x, y, size, fill=CREAM, stroke=INK, width=OUTLINE):
    """An icon of the pack, centred on (x, y)."""
    body, scale = icon_pack.body(name), size / icon_pack.GRID
    rim = stroke and f'<g fill="{stroke}" stroke="{stroke}" stroke-width="{2 * width / scale:g}">{body}</g>'
    return group(rim, f'<g fill="{_paint(fill)}">{body}</g>', at=(x - size / 2, y - size / 2), scale=scale)


# Arranging


def group(*shapes, at=(0, 0), scale=1, rotate=0, about=(0, 0), opacity=1):
    """Turns the shapes clockwise about a point, then scales them (a number or a pair), then moves them."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    moves = f"translate({at[0]:g} {at[1]:g}) scale({sx:g} {sy:g}) rotate({rotate:g} {about[0]:g} {about[1]:g})"
    return f'<g transform="{moves}" opacity="{opacity:g}">{_join(shapes)}</g>'


def symmetric(axis_x, *shapes):
    """The shapes and their mirror image."""
    return _join(shapes) + group(shapes, at=(2 * axis_x, 0), scale=(-1, 1))


def clip(outline, *shapes):
    """The part of the shapes inside an outline, which is a shape with a plain fill."""
    return f'<g clip-path="{_define("clipPath", "", _join(outline))}">{_join(shapes)}</g>'


def _filtered(shapes, steps):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return f'<g filter="{_define("filter", region, steps)}">{_join(shapes)}</g>'


def blur(radius, *shapes):
    return _filtered(shapes, f'<feGaussianBlur stdDeviation="{radius:g}"/>')


def shadowed(*shapes, dx=0, dy=1.5, radius=1, colour=BLACK, opacity=0.5):
    """The shapes over their own soft shadow; with a bright colour and dy=0, over a halo."""
    return _filtered(
        shapes,
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity:g}"/><feComposite in2="SourceAlpha" operator="in"/>'
        f'<feGaussianBlur stdDeviation="{radius:g}"/><feOffset dx="{dx:g}" dy="{dy:g}"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )


def _recolour(shapes, saturation, brightness):
    channels = "".join(f'<feFunc{c} type="linear" slope="{brightness:g}"/>' for c in "RGB")
    return _filtered(
        shapes,
        f'<feColorMatrix type="saturate" values="{saturation:g}"/><feComponentTransfer>{channels}</feComponentTransfer>',
    )


# Ready-made pictures


def plate(colour, size=56):
    """The lit square ground of an item or skill icon."""
    light, dark = tone(colour)
    ground = radial(lighter(light, 0.15), mix(light, dark), darker(dark, 0.45), centre=(0.5, 0.42), radius=0.72)
    face = rect(1, 1, 54, 54, ground, r=6, width=1.2)
    rays = star(28, 26, 60, WHITE, points=10, inner=0.16, stroke=None, opacity=0.08)
    rim = rect(2.4, 2.4, 51.2, 51.2, r=5, stroke=linear((0, WHITE, 0.45), (1, WHITE, 0.05)), width=1)
    return Picture(56, 56, face, clip(face, rays), rim).resized(size)


def icon_plate(name, colour, size=56, fill=Tone(WHITE, "#f1d79a")):
    """An icon of the pack on a coloured plate."""
    return plate(colour, size).plus(shadowed(icon(name, size / 2, size / 2, size * 0.72, fill, width=size / 48)))


def medallion(name, colour, size=64, fill=Tone(WHITE, "#f1d79a")):
    """An icon of the pack on a round gold-rimmed button. With no name, the bare button."""
    light, dark = tone(colour)
    return Picture(
        64,
        64,
        circle(32, 33.5, 30, BLACK, stroke=None, opacity=0.35),
        circle(32, 31.5, 29.5, linear(lighter(GOLD.light), GOLD.dark, darker(GOLD.dark))),
        circle(
            32, 31.5, 25, radial(lighter(light, 0.12), darker(dark, 0.2), centre=(0.5, 0.3), radius=0.75), width=1.2
        ),
        path("M10 28A22.4 22.4 0 0 1 54 28Q32 20 10 28Z", WHITE, stroke=None, opacity=0.16),
        name and shadowed(icon(name, 32, 31.5, 36, fill, width=1.2)),
    ).resized(size)
