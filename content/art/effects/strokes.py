"""What the effects are painted with. Every frame is drawn around (0, 0), which is the middle of its picture."""

import math
import random

from baker.api import Sheet
from baker.draw import *

# Each is a rim, a body and a core.
FIRE = ("#e2401c", "#ff9d26", "#fff0a0")
FROST = ("#2f7fe0", "#7fd8ff", WHITE)
HOLY = ("#f0a020", "#ffe070", WHITE)
ARCANE = ("#8a38d8", "#dc8cff", WHITE)
LIFE = ("#22a858", "#96f58a", WHITE)
BLOOD = ("#b81c28", "#ff6a50", "#fff0d8")
DUST = Tone("#e8d6ae", "#b99f72")


def family(sheet, number, size, frames):
    """Draws e_<number>_<nn> from a list of frames, or from a dict by frame number."""
    for index, shapes in frames.items() if isinstance(frames, dict) else enumerate(frames):
        name = f"e_{number:02}_{index if isinstance(index, str) else f'{index:02}'}"
        Sheet(f"effects_{sheet:02}")[name] = Picture(*size, group(shapes, at=(size[0] / 2, size[1] / 2)))


def flat(d, colour, opacity=1):
    return path(d, colour, stroke=None, opacity=opacity)


def layered(d, colours, about=(0, 0), steps=(1, 0.72, 0.42)):
    """An outline filled three times, ever smaller and hotter, shrinking toward a point."""
    return [
        group(flat(d, colour), at=(about[0] * (1 - step), about[1] * (1 - step)), scale=step)
        for colour, step in zip(colours, steps)
    ]


def luminous(d, colours, width, opacity=1):
    """A glowing line."""
    rim, body, core = colours
    return group(
        line(d, rim, width * 2.6, opacity=0.25),
        line(d, rim, width * 1.4, opacity=0.8),
        line(d, body, width),
        line(d, core, width * 0.45),
        opacity=opacity,
    )


def oval(rx, ry, y=0):
    return f"M{-rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def scatter(seed, count, radius, squash=1):
    """(x, y, a size from 0.6 to 1) of things flung about as far as the radius."""
    dice = random.Random(seed)
    for i in range(count):
        x, y = polar(0, 0, radius * dice.uniform(0.7, 1), 360 * (i + dice.random() * 0.7) / count)
        yield x, y * squash, dice.uniform(0.6, 1)


def sparks(seed, count, radius, colour, size=8, squash=1):
    return [sparkle(x, y, size * share, colour) for x, y, share in scatter(seed, count, radius, squash)]


def puffs(seed, count, radius, size, colour=DUST, squash=0.4, opacity=1):
    spots = sorted(scatter(seed, count, radius, squash), key=lambda spot: spot[1])
    return group(
        [circle(x, y, size * share, cel(colour, size / 5, size / 4), stroke=None) for x, y, share in spots],
        opacity=opacity,
    )


def shards(seed, count, radius, size, colour, stroke=INK):
    return [
        group(
            polygon(
                [(0, -size), (size * 0.6, 0), (0, size * 0.7), (-size * 0.5, 0)],
                cel(colour, size / 3, 0),
                stroke=stroke,
            ),
            at=(x, y),
            scale=share,
            rotate=x * 7,
        )
        for x, y, share in scatter(seed, count, radius)
    ]


def burst(seed, radius, colours, points=9):
    dice = random.Random(seed)
    corners = [
        polar(0, 0, radius * (0.42 if i % 2 else dice.uniform(0.7, 1)), 180 * i / points + seed * 11)
        for i in range(2 * points)
    ]
    return [
        glow(0, 0, radius, colours[1], 0.7),
        layered("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z", colours),
    ]


def flame(phase, width, height, colours=FIRE):
    """Tongues of fire standing on (0, 0); they sway with the phase, which runs from 0 to 1."""
    w, h = width / 2, height
    a, b, c = (math.sin(2 * math.pi * (phase + lag)) for lag in (0, 0.33, 0.66))
    outline = (
        f"M0 0C{-w * 1.2:g} 0 {-w * 1.1:g} {-h * 0.3:g} {-w * (0.75 + 0.12 * b):g} {-h * (0.62 + 0.1 * a):g}Q{-w * 0.6:g} {-h * 0.48:g} {-w * 0.38:g} {-h * 0.45:g}"
        f"Q{-w * 0.5:g} {-h * 0.75:g} {w * 0.3 * a:g} {-h * (0.92 + 0.08 * b):g}Q{w * 0.15:g} {-h * 0.68:g} {w * 0.42:g} {-h * 0.52:g}"
        f"Q{w * 0.6:g} {-h * 0.58:g} {w * (0.68 + 0.14 * a):g} {-h * (0.7 + 0.1 * c):g}C{w * 1.15:g} {-h * 0.3:g} {w * 1.15:g} 0 0 0Z"
    )
    return layered(outline, colours, (0, -h * 0.06))


def comet(phase, radius, length, colours=FIRE):
    """A ball of light at (0, 0) that flies to the right."""
    return [
        glow(0, 0, radius * 1.7, colours[1], 0.7),
        group(flame(phase, radius * 2.3, length, colours), at=(radius, 0), rotate=-90),
        circle(0, 0, radius * 0.62, colours[2], stroke=None),
    ]


def streak(length, width, colours):
    """A thin blade of light from (-length, 0) to its point at (0, 0)."""
    return layered(
        f"M{-length:g} 0Q{-length * 0.2:g} {-width:g} 0 0Q{-length * 0.2:g} {width:g} {-length:g} 0Z",
        colours,
        (-length * 0.15, 0),
        (1, 0.8, 0.55),
    )


def spike(width, height, colour, lean=0, stroke=INK):
    """A faceted point standing on (0, 0)."""
    w = width / 2
    outline = [
        (-w, 0),
        (-w * 0.8 + lean * 0.5, -height * 0.55),
        (lean, -height),
        (w * 0.75 + lean * 0.5, -height * 0.5),
        (w, 0),
        (0, w * 0.3),
    ]
    facet = [(lean, -height), *outline[3:], (w * 0.1 + lean * 0.4, -height * 0.45)]
    return [
        polygon(outline, colour.light, stroke=None),
        polygon(facet, colour.dark, stroke=None),
        polygon(outline, stroke=stroke, width=2.2),
    ]


def spikes(width, height, colour, stroke=INK):
    """A tall point between two small ones."""
    return [
        group(spike(width * 0.55, height * 0.58, colour, -width * 0.25, stroke), at=(-width * 0.45, -3)),
        spike(width, height, colour, 4, stroke),
        group(spike(width * 0.5, height * 0.42, colour, width * 0.25, stroke), at=(width * 0.45, 4)),
    ]


def at(x, y, *shapes, **more):
    return group(shapes, at=(x, y), **more)


QUARTERS = (0, 0.25, 0.5, 0.75)
