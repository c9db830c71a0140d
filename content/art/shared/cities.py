"""The five sizes of city that maps and lists show, from a palisaded village to a capital."""

from baker.api import Sheet
from baker.draw import *

frames = Sheet("button_04")

PLASTER = Tone("#f6e8c4", "#cdb68a")


def roof(x, y, half, rise, colour):
    """A swept roof whose eaves lie at y."""
    d = f"M{x - half - 4} {y - 2}Q{x - half * 0.6} {y - 2} {x - half * 0.45} {y - rise}H{x + half * 0.45}Q{x + half * 0.6} {y - 2} {x + half + 4} {y - 2}L{x + half + 1} {y + 1.5}H{x - half - 1}Z"
    return path(d, cel(colour, half * 0.5, 1.5), width=1.1) + rod(
        [(x - half * 0.5, y - rise), (x + half * 0.5, y - rise)], GOLD, 1.2, 0.8
    )


def hall(x, base, half, colour, storeys=1):
    shapes = []
    for _ in range(storeys):
        windows = [rect(x + dx * half - 1.3, base - 6.5, 2.6, 5, "#7a3422", stroke=None) for dx in (-0.5, 0, 0.5)]
        shapes += [
            rect(x - half, base - 10, 2 * half, 10, cel(PLASTER, half * 0.4, 0), width=1.1),
            windows,
            roof(x, base - 10, half + 1, 8, colour),
        ]
        base, half = base - 14, half * 0.72
    return shapes


def flag(x, y):
    return line([(x, y), (x, y - 14)], INK, 1.3) + path(f"M{x} {y - 14}h10l-3 3l3 3h-10Z", RED, width=1)


def gate(height):
    return path(f"M42 78V{82 - height}Q48 {73 - height} 54 {82 - height}V78Z", WOOD, width=1.1) + line(
        f"M48 78V{78 - height}", INK, 0.8
    )


def wall(half, height):
    merlons = [rect(48 + dx - 2.2, 75 - height, 4.4, 5, STONE.light, width=1) for dx in range(-half + 2, half, 7)]
    joints = [line([(49 - half, y), (47 + half, y)], STONE.dark, 0.6) for y in range(74, 79 - height, -4)]
    return [merlons, rect(48 - half, 78 - height, 2 * half, height, STONE, width=1.1), joints, gate(height - 2)]


def tower(x, height, colour):
    return [
        path(f"M{x - 7} 80L{x - 5.5} {80 - height}H{x + 5.5}L{x + 7} 80Z", cel(STONE, 4, 0), width=1.1),
        rect(x - 1.3, 85 - height, 2.6, 5, INK, r=1.3, stroke=None),
        roof(x, 80 - height, 6.5, 8, colour),
    ]


def palisade():
    stakes = [path(f"M{x} 78V68l2.2-3.5l2.2 3.5V78Z", TIMBER, width=0.9) for x in (20, 24.4, 28.8, 33.2, 37.6)]
    return symmetric(48, stakes)


def tree(x, y):
    return rod([(x, y), (x, y - 6)], WOOD, 1.6, 0.9) + circle(x, y - 10, 6.5, cel(LEAF, 2, 2), width=1.1)


CITIES = [
    [tree(22, 66), tree(76, 68), hall(62, 66, 8, SAND), hall(42, 70, 12, SAND), palisade()],
    [
        tree(16, 70),
        tree(80, 70),
        hall(32, 67, 8, SAND),
        hall(64, 67, 8, SAND),
        flag(48, 46),
        hall(48, 64, 13, JADE),
        wall(27, 11),
    ],
    [flag(48, 33), hall(48, 64, 16, BLUE, 2), wall(30, 13), tower(19, 22, BLUE), tower(77, 22, BLUE)],
    [
        hall(28, 58, 9, RED),
        hall(68, 58, 9, RED),
        flag(48, 29),
        hall(48, 60, 17, RED, 2),
        wall(34, 16),
        tower(14, 25, RED),
        tower(82, 25, RED),
    ],
    [
        hall(26, 58, 9, RED, 2),
        hall(70, 58, 9, RED, 2),
        flag(48, 16),
        hall(48, 61, 19, GOLD, 3),
        wall(34, 17),
        tower(13, 28, GOLD),
        tower(83, 28, GOLD),
    ],
]


def city(level):
    """The city of a palace level, 1 to len(CITIES), on its patch of grass."""
    reach = min(33 + 4 * level, 47)
    ground = ellipse(48, 75, reach, 11.5, cel(GRASS, 0, 3), width=1.1) + path(
        "M43 77L39 86H57L53 77Z", SAND.light, stroke=None
    )
    return Picture(96, 88, ground, CITIES[level - 1])


for level in range(1, len(CITIES) + 1):
    frames[f"city_{level}"] = city(level)
