"""The furnace of the refinement and the face of its list's cells."""

from baker.api import Sheet
from baker.draw import *

frames = Sheet("button_06")

frames["forge_furnace"] = Picture(
    96,
    110,
    glow(48, 62, 40, ORANGE.light, 0.5),
    rect(14, 36, 68, 66, cel(STONE), r=8),
    path("M24 102V64Q48 40 72 64V102Z", NIGHT),
    path("M34 102Q30 84 40 74Q42 86 48 80Q46 66 56 58Q58 76 64 84Q68 94 62 102Z", cel(ORANGE)),
    path("M42 102Q40 92 46 86Q50 94 54 90Q58 98 54 102Z", cel(Tone("#fff3b0", "#ffc23d"))),
    rect(10, 30, 76, 10, cel(IRON), r=3),
    rect(36, 4, 24, 28, cel(STONE), r=3),
    [sparkle(x, y, 4, Tone("#fff3b0", ORANGE.light)) for x, y in ((30, 20), (68, 14), (76, 40))],
)

frames["forge_cell"] = Picture(96, 96, rect(2, 2, 92, 92, cel(SLATE), r=10, width=1.4))
