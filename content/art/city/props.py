"""The small things that stand around the city's buildings, drawn around their foot unless they take a place."""

from baker.draw import *
from content.art.city.iso import *


def emblem(sign, colour):
    return [
        circle(0, 0, 12, colour, stroke=INK, width=4.4),
        circle(0, 0, 12, stroke=GOLD.light, width=1.8),
        icon(sign, 0, 0, 17, CREAM, width=0.7),
    ]


def barrel():
    return [
        path("M-7 -16Q-10 -8 -7 0Q0 4 7 0Q10 -8 7 -16Z", cel(TIMBER, 4, 0), width=1.3),
        line("M-8.5 -7Q0 -3 8.5 -7", INK, 1.2),
        ellipse(0, -16, 7, 3.2, SAND, width=1.2),
    ]


def crate(u, v):
    return box(u, v, u + 0.28, v + 0.28, 0, 12, TIMBER, width=1.3)


def coin_pile(size):
    return [
        [ellipse(x, -3 * n, 6.5, 3.2, GOLD, width=1) for n in range(height + size)] for x, height in ((-6, 4), (7, 2))
    ]


def stall(u, v, colour, wares):
    """Under a striped awning."""
    long, deep = 0.7, 0.5
    poles = [
        rod([at(a, b), at(a, b, 30)], TIMBER, 1.8, 0.9) for a, b in ((u + long, v), (u, v + deep), (u + long, v + deep))
    ]
    goods = [stand(u + 0.14 * n, v + deep - 0.08, circle(0, 0, 3.4, wares, width=0.9), z=13) for n in range(1, 5)]
    awning = []
    for n in range(5):
        a, b, fill = u - 0.05 + 0.16 * n, u + 0.11 + 0.16 * n, CREAM if n % 2 else colour.light
        awning += [
            face(
                [(a, v - 0.05, 42), (b, v - 0.05, 42), (b, v + deep + 0.06, 33), (a, v + deep + 0.06, 33)],
                fill,
                width=1.1,
            ),
            on_left((a + b) / 2, v + deep + 0.06, 33, path("M-3.4 0V2A3.4 3.4 0 0 0 3.4 2V0Z", fill, width=1.1)),
        ]
    return [box(u, v + 0.1, u + long, v + deep, 0, 11, TIMBER, width=1.3), goods, poles, awning]


def wheat(colour):
    return [
        line([(0, 0), (0, -7)], colour.dark, 1.4),
        [
            ellipse(x, y, 2.2, 4.6, colour.light, stroke=darker(colour.dark), width=0.8)
            for x, y in ((-2.5, -8), (2, -10))
        ],
    ]


def haystack():
    return [
        path("M-14 0Q-15 -24 0 -27Q15 -24 14 0Q0 7 -14 0Z", cel(THATCH, 6, 0), width=1.5),
        line("M-13 -11Q0 -5 13 -11", WOOD.light, 1.3),
    ]


def brazier():
    return [
        rod([(0, 0), (0, -12)], IRON, 2.5, 1),
        path("M-5 -16Q-7 -24 0 -31Q1 -24 5 -23Q7 -19 5 -16Z", ORANGE, width=1),
        path("M-8 -17H8L4 -11H-4Z", GOLD, width=1.2),
    ]


def lantern():
    return [glow(0, 5, 11, "#ffd27a", 0.7), ellipse(0, 5, 4, 5, RED, width=1)]


def table():
    return [
        [ellipse(x, 1, 5, 3, WOOD, width=1.1) for x in (-17, 17)],
        rod([(0, 2), (0, -9)], WOOD, 4, 1),
        ellipse(0, -10, 13, 6.5, TIMBER.light, width=1.4),
        rect(-3, -18, 5.5, 7, GOLD, r=1, width=1),
    ]


def spear_rack(u, v):
    spears = [
        stand(
            u,
            v + 0.14 * n,
            rod([(0, 0), (0, -30)], TIMBER, 1.4, 0.8),
            polygon([(-2.6, -29), (0, -39), (2.6, -29)], STEEL, width=1),
        )
        for n in range(4)
    ]
    return [spears, rod([at(u, v - 0.1, 16), at(u, v + 0.52, 16)], WOOD, 2.4, 1)]


def target():
    rings = [
        ellipse(0, -24, radius * 0.88, radius, fill, width=1.5 if radius > 15 else 0)
        for radius, fill in ((17, CREAM), (13, RED.light), (9, CREAM), (5, RED.light))
    ]
    return [rod([(-10, 0), (0, -26), (10, 2)], TIMBER, 2.4, 1), rings, line([(1, -24), (15, -18)], INK, 1.6)]


def dummy():
    return [
        rod([(0, 0), (0, -30)], WOOD, 3, 1),
        rod([(-14, -25), (14, -25)], WOOD, 2.6, 1),
        ellipse(0, -20, 7, 10, cel(THATCH), width=1.3),
        circle(0, -35, 5.5, cel(THATCH, 2, 1), width=1.3),
    ]


def drum():
    return [
        rod([(-9, 0), (0, -14), (9, 0)], WOOD, 2.6, 1),
        ellipse(3, -19, 12, 12, RED, width=1.4),
        ellipse(-2, -18, 9, 11, CREAM, width=1.4),
        circle(-2, -18, 3, RED.light, stroke=None),
    ]


def horse(coat):
    legs = [
        rod([(x, -16), (x + lean, 0)], Tone(coat.dark, coat.dark), 3, 1)
        for x, lean in ((-12, -1), (-7, 1), (9, -1), (13, 1))
    ]
    body = path(
        "M-27 -31L-19 -42L-13 -41Q-8 -35 -5 -28H11Q19 -27 18 -18Q16 -12 8 -13H-9Q-16 -14 -17 -29L-24 -26Z",
        cel(coat, 2, 3),
        width=1.4,
    )
    return [
        glow(0, 0, 22, BLACK, 0.35, ry=6),
        rod("M17 -25Q24 -22 22 -10", WOOD.dark, 2.6, 0.9),
        legs,
        body,
        rod("M-15 -43Q-8 -38 -4 -29", WOOD.dark, 2.2, 0.8),
        rect(-3, -29, 11, 10, OURS, r=2, width=1),
        circle(-19.5, -36, 1, INK, stroke=None),
    ]
