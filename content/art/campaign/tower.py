"""The challenge tower: a hundred floors of stone under a flag, and the two ends of its level slider."""

from baker.api import Sheet, picture
from baker.draw import *

FLOORS = 100
WIDTH, HEIGHT = 210, 380
BODY = (34, 176)  # the tower's sides, left and right
BASE, TOP = 372, 58  # the picture's y runs down: the ground floor, and the top of the hundredth


def tower():
    floor_height = (BASE - TOP) / FLOORS
    shapes = [
        rect(
            3, 3, WIDTH - 6, HEIGHT - 6, linear(mix(SKY.light, "#ffe2a8", 0.45), SKY.light, SKY.dark), r=10, stroke=None
        ),
        glow(WIDTH / 2, 40, 90, "#fff4c8", 0.5),
        path(
            f"M0 {HEIGHT - 18}Q{WIDTH / 2} {HEIGHT - 46} {WIDTH} {HEIGHT - 18}V{HEIGHT}H0Z",
            Tone(GRASS.light, GRASS.dark),
            width=1.5,
        ),
        rect(
            BODY[0],
            TOP,
            BODY[1] - BODY[0] + 142 - BODY[1],
            BASE - TOP,
            linear(STONE.dark, STONE.light, STONE.dark, angle=0),
            stroke=INK,
            width=2.5,
        ),
    ]
    left, right = BODY[0], BODY[0] + 142
    for floor in range(1, FLOORS + 1):
        y = BASE - floor * floor_height
        tenth = floor % 10 == 0
        shapes.append(line([(left, y), (right, y)], darker(STONE.dark, 0.35 if tenth else 0.15), 1.6 if tenth else 0.5))
        if floor % 2:
            for x in range(left + 12 + (floor % 4) * 6, right - 8, 26):
                shapes.append(rect(x, y + 0.6, 4, floor_height - 1.2, NIGHT.dark, stroke=None, opacity=0.75))
        if tenth:
            shapes += [
                rect(right + 2, y - 1, 26, 12, Tone(WOOD.light, WOOD.dark), r=3, width=1),
                text(right + 15, y + 9, str(floor), 9, CREAM, width=1.4),
            ]
    # Battlements, a flag and the gate.
    for x in range(left - 6, right + 4, 20):
        shapes.append(rect(x, TOP - 14, 14, 16, Tone(STONE.light, STONE.dark), width=2))
    shapes += [
        rect(left - 8, TOP - 2, right - left + 16, 8, Tone(STONE.light, STONE.dark), width=2),
        line([(WIDTH / 2 - 20, TOP - 14), (WIDTH / 2 - 20, 8)], INK, 2.5),
        path(f"M{WIDTH / 2 - 19} 9L{WIDTH / 2 + 14} 16L{WIDTH / 2 - 19} 24Z", RED, width=1.5),
        path(
            f"M{WIDTH / 2 - 22} {BASE}V{BASE - 30}Q{WIDTH / 2 - 22} {BASE - 46} {WIDTH / 2 - 3} {BASE - 46}"
            f"Q{WIDTH / 2 + 16} {BASE - 46} {WIDTH / 2 + 16} {BASE - 30}V{BASE}Z",
            Tone(WOOD.light, WOOD.dark),
            width=2,
        ),
        rect(3, 3, WIDTH - 6, HEIGHT - 6, None, r=10, stroke=INK, width=3),
    ]
    return Picture(WIDTH, HEIGHT, *shapes)


picture("png/sky_tower.png", tower())

frames = Sheet("wddt")
for name, words in (("tower_ground", "1"), ("tower_summit", "100")):
    frames[name] = Picture(
        34,
        34,
        circle(17, 17, 15, Tone(STONE.light, STONE.dark), width=1.5),
        text(17, 21.5, words, 12 if len(words) > 2 else 14, CREAM, width=2),
    )
