"""The pennant that waves over another player's army flag while his city is visited."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT

frames = Sheet("button_06")

# Two beats of the cloth: it billows, then it droops.
for number, (lift, sag) in enumerate(((6, 10), (14, 2)), 91):
    cloth = f"M12 10Q28 {10 - lift} 44 10T76 {10 + sag}L66 26L76 {42 + sag}Q60 {46 - lift} 44 42T12 42Z"
    frames[f"u_01_{number}"] = Picture(
        80,
        96,
        glow(12, 92, 10, BLACK, 0.35, ry=3),
        rod([(12, 92), (12, 6)], WOOD, 4.5),
        circle(12, 6, 5, GILT),
        path(cloth, cel(ENEMY, 0, 12), width=2),
        icon("crossed-swords", 40, 26, 22, GOLD.light),
    )
