"""The roaming armies, the occupier's flag and the townsfolk."""

from baker.api import Sheet
from baker.draw import *
from baker.portrait import portrait
from content.art.city.iso import pennant, soldier, tent
from content.art.shared.panels import GILT

frames = Sheet("npc")
ARMIES = [
    (RED, "headband", "wolf-head"),
    (LEAF, "hood", "bow-arrow"),
    (ORANGE, "turban", "horse-head"),
    (PURPLE, "horned", "skull-crossed-bones"),
    (IRON, "plumed", "lion"),
]


def camp(colour, sign, phase):
    troops = [
        group(soldier(colour, 5 * ((n + phase) % 2)), at=spot, scale=1.25)
        for n, spot in enumerate([(128, 128), (158, 142), (96, 146), (126, 162)])
    ]
    call = [
        glow(0, 0, 30, "#fff2b0", phase),
        circle(0, 0, 20, GILT),
        circle(0, 0, 16.5, colour, width=1.2),
        icon(sign, 0, 0, 25),
    ]
    return Picture(
        190,
        176,
        glow(92, 140, 92, BLACK, 0.3, ry=34),
        group(pennant(74, colour, 1.1), at=(22, 112)),
        group(tent(colour, 38), at=(58, 122)),
        troops,
        group(call, at=(118, 36 - 5 * phase)),
    )


for number, (colour, headgear, sign) in enumerate(ARMIES, 1):
    for phase in (0, 1):
        frames[f"army_camp_{number}_{phase}"] = camp(colour, sign, phase)
    face = portrait(80 + number, size=124, headgear=headgear, mood="fierce", colour=colour, ground=colour)
    frames[f"army_leader_{number}"] = Picture(
        132,
        132,
        group(face, at=(4, 4)),
        rect(4, 4, 124, 124, r=6, width=7),
        rect(4, 4, 124, 124, r=6, stroke=GILT, width=4),
    )

frames["army_gone"] = Picture(340, 136, group(medallion("camping-tent", SKY, 68), at=(1, 14)))
frames["army_won_over"] = Picture(
    350,
    140,
    group(medallion("shaking-hands", JADE, 88), at=(2, 28)),
    [group(soldier(OURS), at=(120 + 34 * n, 44), scale=0.75) for n in range(6)],
)
frames["city_occupied"] = Picture(
    110,
    170,
    rod([(10, 166), (10, 10)], WOOD, 5),
    circle(10, 9, 6, GILT),
    path("M13 16Q38 6 58 16T106 16L92 46L106 76Q80 84 58 76T13 76Z", cel(ENEMY, 0, 10), width=2.2),
    icon("manacles", 52, 46, 44),
)

for kind, colour in enumerate((BLUE, ROSE, ORANGE, JADE), 1):
    for away in (0, 1):
        for step, stride in enumerate((0, 4, 0, -4)):
            frames[f"npc_0{kind}_0{away}_0{step}"] = Picture(
                24,
                40,
                [rod([(12, 28), (12 + side * stride, 37)], WOOD.dark, 2.4, 1) for side in (1, -1)],
                path("M7 16H17L19 30H5Z", cel(colour), width=1.2),
                circle(12, 11, 6, WOOD if away else SKIN, width=1.2),
                polygon([(2, 9), (12, 2), (22, 9)], SAND, width=1.2),
            )
