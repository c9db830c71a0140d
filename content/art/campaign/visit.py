"""The pennant that waves over another player's army flag while his city is visited."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import COLOURS, SIZES, add_button, button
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

# The visited city's buttons that carry their words.
for name, tone, word in (
    ("attack", "red", "Attack"),
    ("message", "blue", "Write"),
    ("addfriend", "jade", "Befriend"),
    ("deletefriend", "wood", "Unfriend"),
):
    add_button(frames, f"visit_{name}_button", button(*SIZES[""], COLOURS[tone]).plus(text(62, 28, word, 20)))
