"""Solids seen from above at the angle of the city's map.

u runs along the map's columns (down to the right) and v along its rows (down to the left), both in tiles from the top
corner; z is the height in points. The light falls on the faces that look to the left.
"""

import math

from baker.draw import *

HALF_WIDTH, HALF_HEIGHT = 42, 21
PEN = 1.8
PLASTER = Tone("#f8ecd0", "#cdb58c")
THATCH = Tone("#e6c470", "#b08a3c")
EARTH = Tone("#b98e5c", "#8a6440")
DOOR = Tone("#8c3a24", "#5e2417")
PANE = Tone("#ffe9a0", "#e3b95c")


def at(u, v, z=0):
    return (u - v) * HALF_WIDTH, (u + v) * HALF_HEIGHT - z


def face(corners, fill, **style):
    return polygon([at(*corner) for corner in corners], fill, **{"width": PEN, **style})


def stroke(corners, colour=INK, width=1, **style):
    return line([at(*corner) for corner in corners], colour, width, **style)


def floor(u0, v0, u1, v1, fill, z=0, **style):
    return face([(u0, v0, z), (u1, v0, z), (u1, v1, z), (u0, v1, z)], fill, **style)


def box(u0, v0, u1, v1, z0, z1, colour, top=None, **style):
    light, dark = tone(colour)
    return [
        face([(u0, v1, z0), (u1, v1, z0), (u1, v1, z1), (u0, v1, z1)], light, **style),
        face([(u1, v0, z0), (u1, v1, z0), (u1, v1, z1), (u1, v0, z1)], dark, **style),
        floor(u0, v0, u1, v1, top or lighter(light, 0.3), z1, **style),
    ]


def on_left(u, v, z, *shapes):
    """Shapes drawn flat, with y up negative, laid on a wall that looks to the left."""
    x, y = at(u, v, z)
    return f'<g transform="matrix(1 0.5 0 1 {x:g} {y:g})">{group(shapes)}</g>'


def on_right(u, v, z, *shapes):
    x, y = at(u, v, z)
    return f'<g transform="matrix(1 -0.5 0 1 {x:g} {y:g})">{group(shapes)}</g>'


def stand(u, v, *shapes, z=0, scale=1):
    """Shapes drawn around their foot, upright on a spot."""
    return group(shapes, at=at(u, v, z), scale=scale)


def arch(width, height, fill=DOOR):
    half = width / 2
    return path(f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z", fill, width=1.4)


def tree(kind=0, colour=LEAF):
    """About 70 high: 0 is round, 1 a fir."""
    shade = glow(6, 0, 26, BLACK, 0.35, ry=10)
    if kind == 1:
        tiers = [
            polygon([(-w, -y), (w, -y), (0, -y - 32)], cel(colour, 7, 0), width=PEN)
            for w, y in ((21, 10), (17, 26), (12, 42))
        ]
        return [shade, rod([(0, 0), (0, -12)], WOOD, 4), tiers]
    crowns = [
        circle(x, y, r, cel(colour, 4, 4), width=PEN) for x, y, r in ((-12, -32, 14), (13, -33, 14), (0, -47, 17))
    ]
    return [shade, rod([(0, 0), (0, -26)], WOOD, 5), crowns]


def bush(colour=LEAF):
    return [circle(x, y, r, cel(colour, 2, 2), width=1.4) for x, y, r in ((-7, -5, 7), (7, -5, 7), (0, -9, 9))]


def pennant(height, colour, size=1):
    cloth = path("M0 0Q10 -4 17 1T32 2L25 8L31 15Q22 17 16 14T0 14Z", cel(colour, 0, 4), width=1.4)
    return [
        rod([(0, 0), (0, -height)], TIMBER, 2, 1.1),
        group(cloth, at=(1, 2 - height), scale=size),
        circle(0, -height - 1, 2.6, GOLD, width=1),
    ]


def tent(colour, radius=26, stripe=CREAM):
    wall, peak = radius * 0.55, radius * 1.6
    drum = f"M{-radius} {-wall}V0A{radius} {radius / 2} 0 0 0 {radius} 0V{-wall}Z"
    cone = f"M0 {-peak}Q{-radius * 0.4} {-radius} {-radius - 3} {-wall}A{radius + 3} {radius / 2} 0 0 0 {radius + 3} {-wall}Q{radius * 0.4} {-radius} 0 {-peak}Z"
    stripes = [
        polygon([(0, -peak), (x * radius, 2), ((x + 0.42) * radius, 2)], stripe, stroke=None, opacity=0.9)
        for x in (-1.05, -0.21, 0.63)
    ]
    return [
        path(drum, cel(PLASTER, 9, 0), width=PEN),
        polygon([(-12, radius * 0.45), (-5, -wall), (2, radius * 0.5)], DOOR.dark, width=1.2),
        path(cone, cel(colour, 9, 0), stroke=None),
        clip(path(cone, BLACK), stripes),
        path(cone, width=PEN),
        circle(0, -peak, 2.6, GOLD, width=1),
    ]


def soldier(colour, lift=0):
    """About 44 high, facing right."""
    return [
        glow(0, 0, 12, BLACK, 0.4, ry=4),
        rod([(-3, 0), (-2, -10)], WOOD.dark, 3, 1),
        rod([(4, 0), (2, -10)], WOOD.dark, 3, 1),
        group(
            rod([(10, -4), (13, -44)], TIMBER, 1.6, 0.9),
            polygon([(10, -43), (13.8, -54), (16, -43)], STEEL, width=1),
            at=(0, -lift),
        ),
        path("M-6 -25H6L8 -9H-8Z", cel(colour, 3, 1), width=1.2),
        circle(0, -30, 6.5, SKIN, width=1.2),
        path("M-7.5 -30A7.5 8 0 0 1 7.5 -31Z", STEEL, width=1.2),
        circle(3, -28, 0.9, INK, stroke=None),
        circle(-2, -16, 6, BRONZE, width=1.2),
    ]


def _between(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def _slope(eave0, eave1, ridge1, ridge0, fill, sweep):
    """One side of a roof, with its rows of tiles. `sweep` lifts the ends of the eave."""
    a, b, c, d = (at(*corner) for corner in (eave0, eave1, ridge1, ridge0))
    a, b, sag = (a[0], a[1] - sweep), (b[0], b[1] - sweep), _between(a, b, 0.5)
    hollow = [(x, y + sweep * 1.3) for x, y in (_between(b, c, 0.5), _between(d, a, 0.5))]
    point = "{0[0]:g} {0[1]:g}".format
    outline = f"M{point(a)}Q{sag[0]:g} {sag[1] + sweep:g} {point(b)}Q{point(hollow[0])} {point(c)}L{point(d)}Q{point(hollow[1])} {point(a)}Z"
    rows = max(3, round(math.dist(a, b) / 8))
    ribs = [
        line(
            [_between(d, c, n / rows), _between(_between(d, c, n / rows), _between(a, b, n / rows), 1.4)],
            INK,
            1,
            opacity=0.25,
        )
        for n in range(1, rows)
    ]
    return [path(outline, fill, stroke=None), clip(path(outline, BLACK), ribs), path(outline, width=PEN)]


def hip_roof(u0, v0, u1, v1, z, rise, colour, over=0.16, sweep=5, trim=None):
    """Four slopes that meet in a ridge along the longer side, or in a point."""
    light, dark = tone(colour)
    u0, v0, u1, v1 = u0 - over, v0 - over, u1 + over, v1 + over
    inset = min(u1 - u0, v1 - v0) / 2
    back, front = (u0 + inset, v0 + inset, z + rise), (u1 - inset, v1 - inset, z + rise)
    along_u = u1 - u0 > v1 - v0
    shapes = [
        _slope((u0, v0, z), (u1, v0, z), front if along_u else back, back, dark, sweep),
        _slope((u0, v1, z), (u0, v0, z), back, back if along_u else front, light, sweep),
        _slope((u1, v1, z), (u1, v0, z), front if along_u else back, front, dark, sweep),
        _slope((u0, v1, z), (u1, v1, z), front, back if along_u else front, light, sweep),
    ]
    if trim:
        shapes += [
            rod([at(*back), at(*front)], trim, 2.6, 1.1),
            [stand(u, v, circle(0, -2, 3.6, trim, width=1.2), z=top) for u, v, top in (back, front)],
        ]
    return shapes


def gable_roof(u0, v0, u1, v1, z, rise, colour, wall=PLASTER, over=0.12):
    """Two slopes with the ridge along u, and the gable to the right."""
    light, dark = tone(colour)
    middle, top = (v0 + v1) / 2, z + rise
    a, b = u0 - over, u1 + over
    return [
        _slope((a, v0 - over, z - 3), (b, v0 - over, z - 3), (b, middle, top), (a, middle, top), dark, 0),
        face([(u1, v0, z), (u1, v1, z), (u1, middle, top - 3)], wall.dark),
        on_right(u1, middle, z + rise * 0.3, circle(0, 0, min(4, rise / 7), PANE, width=1.2)),
        _slope((a, v1 + over, z - 3), (b, v1 + over, z - 3), (b, middle, top), (a, middle, top), light, 0),
    ]


def storey(u0, v0, u1, v1, z, height, wall=PLASTER, posts=WOOD, door=True):
    """Walls with posts and lit windows, and a door in the middle of the left one."""
    shapes = [box(u0, v0, u1, v1, z, z + height, wall)]
    for lay, length, where in ((on_left, u1 - u0, lambda s: (u0 + s, v1)), (on_right, v1 - v0, lambda s: (u1, v1 - s))):
        bays = max(1, round(length / 0.42)) | (lay is on_left)
        for bay in range(bays):
            if door and lay is on_left and bay == bays // 2:
                opening = arch(13, height * 0.68)
            else:
                opening = [
                    rect(
                        -3.5,
                        -height * 0.62,
                        7,
                        height * 0.34,
                        PANE.light if lay is on_left else PANE.dark,
                        r=1,
                        width=1.2,
                    )
                ]
            shapes.append(lay(*where(length * (bay + 0.5) / bays), z, opening))
        if posts:
            shapes += [
                lay(*where(length * bay / bays), z, rect(-1.6, -height, 3.2, height, posts.light, width=1))
                for bay in range(bays + 1)
            ]
    return shapes


def fence(corners, colour=TIMBER, height=11):
    shapes = []
    for start, end in zip(corners, corners[1:]):
        shapes += [
            rod([at(*start, height * share), at(*end, height * share)], colour, 1.6, 0.8) for share in (0.35, 0.75)
        ]
        count = max(1, round(math.dist(start, end) / 0.3))
        shapes += [
            stand(*_between(start, end, n / count), rod([(0, 0), (0, -height)], colour, 2.4, 0.9))
            for n in range(count + 1)
        ]
    return shapes


def turret(radius, height, wall, roof=None, rise=30):
    """A round tower, around its foot."""
    shapes = [
        path(
            f"M{-radius} {-height}V0A{radius} {radius / 2} 0 0 0 {radius} 0V{-height}Z",
            cel(wall, radius * 0.7, 0),
            width=PEN,
        ),
        ellipse(0, -height, radius, radius / 2, lighter(wall.light), width=PEN),
        [
            group(arch(7, 12, PANE.light), at=(-radius * 0.25, radius * 0.45 - y))
            for y in range(int(height) - 22, 8, -26)
        ],
    ]
    if roof:
        eave = radius + 5
        shapes += [
            path(
                f"M0 {-height - rise}Q{-eave * 0.3} {-height - rise * 0.35} {-eave} {-height}A{eave} {eave / 2} 0 0 0 {eave} {-height}Q{eave * 0.3} {-height - rise * 0.35} 0 {-height - rise}Z",
                cel(roof, radius * 0.6, 0),
                width=PEN,
            ),
            circle(0, -height - rise, 3, GOLD, width=1.1),
        ]
    return shapes
