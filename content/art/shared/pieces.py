"""The 40 numbered pieces from which CursorPuzzle tiles its panels. It turns top-left corners and top edges into place."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT

frames = Sheet("texture")

SIDE = 24
FAR = 200
MID, DEEP, PAPER, CARD = "#293545", "#161c26", "#f1dfb4", "#36465b"
# Bands from the outside in: (distance from the edge, colour).
WOODEN = [(0, INK), (1.5, "#b07c48"), (2.5, "#6a4227"), (9, INK), (10, "#e0b050"), (11.5, INK)]
GILDED = [(0, INK), (1.2, "#e0b050"), (3, INK)]
PLAIN = [(0, INK), (1, "#5b6a7d")]
# corner, edge, centre, bands, ground. Some panels use the centre piece as their edge.
FAMILIES = [
    (1, 2, 5, WOODEN, DEEP),
    (3, 4, None, WOODEN, DEEP),
    (6, 7, 8, GILDED, MID),
    (13, 15, 14, PLAIN, CARD),
    (17, 18, None, PLAIN, MID),
    (19, None, 20, [], "#1d2530"),
    (23, 24, 25, WOODEN, MID),
    (26, 27, 28, PLAIN, DEEP),
    (31, 32, None, WOODEN, MID),
    (37, None, None, [], DEEP),
    (38, 39, 40, GILDED, PAPER),
]
MOUNT = path("M1 9Q1 1 9 1H22L18 12Q12 12 12 18L1 22Z", GILT, width=1.2) + circle(8.5, 8.5, 3.4, JADE, width=1)


def piece(bands, ground, left):
    """A window onto a large panel whose left edge lies at x = left."""
    layers = [*bands, (bands[-1][0] + 1 if bands else 0, ground)]
    return Picture(
        SIDE, SIDE, [rect(left + by, by, FAR, FAR, colour, r=max(8 - by, 2), stroke=None) for by, colour in layers]
    )


def stud(width, height, x, y, r):
    return Picture(width, height, star(x, y, r, GILT, points=4, inner=0.62, width=0.9))


for corner, edge, centre, bands, ground in FAMILIES:
    frames[str(corner)] = piece(bands, ground, 0)
    if edge:
        frames[str(edge)] = piece(bands, ground, -SIDE)
    if centre:
        frames[str(centre)] = Picture(SIDE, SIDE, rect(0, 0, SIDE, SIDE, ground, stroke=None))

frames["11"] = Picture(SIDE, SIDE, group(piece(GILDED, MID, 0), rotate=180, about=(SIDE / 2, SIDE / 2)))
frames["16"] = piece(WOODEN, DEEP, 0).plus(MOUNT)
frames["36"] = piece(WOODEN, MID, 0).plus(MOUNT)

# Ornaments; each is padded so that its stud lands on the frame where the panel styles put it.
ORNAMENTS = {
    9: (48, 12, 3.5, 6, 3),
    10: (12, 48, 6, 44.5, 3),
    12: (12, 12, 6, 3.5, 3),
    21: (12, 12, 6, 6, 5),
    22: (20, 20, 10, 10, 9),
    29: (12, 12, 6, 6, 3),
    30: (12, 12, 6, 6, 3),
    33: (12, 64, 6, 58, 4),
    34: (12, 12, 5.5, 6, 4),
    35: (12, 12, 6, 5.5, 4),
}
for number, measures in ORNAMENTS.items():
    frames[str(number)] = stud(*measures)
