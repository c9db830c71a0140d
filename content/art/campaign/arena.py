"""The arena's tabs, its podium and portrait frames, and the medals of the three best heroes."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.panels import GILT, corners, inset, ribbon

frames = Sheet("wddt")

for name, words, sign in (("arena", "Arena", "crossed-swords"), ("award", "Weekly", "laurels-trophy")):
    for state, cloth, ink in (("", WOOD, "#d9c7a0"), ("_selected", RED, CREAM)):
        frames[f"tab_{name}{state}"] = Picture(
            164,
            44,
            path("M2 44V12Q2 2 12 2H152Q162 2 162 12V44Z", cloth),
            line("M6 43V13Q6 6 13 6H151Q158 6 158 13V43", GOLD.dark, 1.2),
            icon(sign, 28, 25, 24, GOLD, width=1),
            text(98, 32, words, 21, ink),
        )


def podium(width, height):
    """Sand of the arena under a stone ledge, with a raised dais in the middle and banners along the back wall."""
    shapes = [
        rect(
            2,
            2,
            width - 4,
            height - 4,
            linear(darker(SAND.dark, 0.35), SAND.dark, SAND.light),
            r=8,
            stroke=INK,
            width=3,
        )
    ]
    for x in range(24, width - 10, 92):
        cloth = (RED, BLUE)[(x // 92) % 2]
        shapes += [
            path(
                f"M{x} {height - 6}V{height - 44}L{x + 14} {height - 54}L{x + 28} {height - 44}V{height - 6}Z",
                cloth,
                width=1.2,
            ),
            icon("crossed-swords", x + 14, height - 28, 16, GOLD, width=0.8),
        ]
    shapes += [
        rect(8, 10, width - 16, 26, Tone(STONE.light, STONE.dark), r=4, width=1.5),
        line([(12, 36), (width - 12, 36)], WHITE, 1, opacity=0.35),
    ]
    for x in range(28, width - 20, 60):
        shapes.append(line([(x, 12), (x, 34)], darker(STONE.dark, 0.3), 1))
    return Picture(width, height, *shapes, inset((width, height), 3.5, r=8, stroke=GILT, width=2.5))


frames["arena_podium"] = podium(736, 150)


def portrait_frame(cloth, glow_colour=None):
    return Picture(
        96,
        96,
        glow_colour and glow(48, 48, 48, glow_colour, 0.6),
        inset(96, 4.5, r=6, width=7),
        inset(96, 4.5, r=6, stroke=cloth, width=4.5),
        inset(96, 7.6, r=3, stroke=GOLD.light, width=1),
        corners(96, 96, path("M1 7Q1 1 7 1H20L14 7H10L7 10V14L1 20Z", GILT, width=1)),
    )


frames["arena_frame"] = portrait_frame(ENEMY)
frames["arena_frame_pressed"] = portrait_frame(ENEMY, "#ffd36a")
frames["arena_frame_own"] = portrait_frame(OURS)

# The first three places of a ranking: gold, silver and bronze.
for number, metal in ((1, GOLD), (2, STEEL), (3, BRONZE)):
    frames[f"rank_medal_{number}"] = Picture(
        44,
        44,
        path("M12 2L18 18H26L32 2Z", (RED, BLUE, JADE)[number - 1], width=1.2),
        circle(22, 27, 15, linear(lighter(metal.light), metal.dark), width=1.4),
        circle(22, 27, 11, stroke=darker(metal.dark, 0.2), width=1),
        text(22, 33.5, str(number), 17, WHITE, width=2.2),
    )

# The leaderboards

for name, words in (
    ("level", "Level"),
    ("gold", "Gold"),
    ("victories", "Victories"),
    ("deeds", "Deeds"),
    ("campaign", "Campaign"),
):
    for state, cloth, ink in (("", WOOD, "#d9c7a0"), ("_selected", RED, CREAM)):
        frames[f"tab_rank_{name}{state}"] = Picture(
            128,
            40,
            path("M2 40V11Q2 2 11 2H117Q126 2 126 11V40Z", cloth),
            line("M6 39V12Q6 6 12 6H116Q122 6 122 12V39", GOLD.dark, 1.2),
            text(64, 28, words, 19, ink),
        )

for number, metal in ((1, GOLD), (2, STEEL), (3, BRONZE)):
    frames[f"ranking_podium_{number}"] = Picture(
        232,
        150,
        rect(3, 3, 226, 144, linear(darker(NIGHT.dark, 0.2), NIGHT.light), r=8, stroke=None),
        glow(62, 78, 60, metal.light, 0.35),
        rect(3, 3, 226, 144, None, r=8, stroke=metal.dark, width=4),
        rect(7, 7, 218, 136, None, r=6, stroke=metal.light, width=1.2),
        icon("laurels", 62, 78, 112, Tone(metal.light, metal.dark), width=1),
    )

frames["ranking_row"] = Picture(
    440, 32, rect(1, 1, 438, 30, Tone(SLATE.light, SLATE.dark), r=5, width=1.2), line([(60, 5), (60, 27)], GOLD.dark, 1)
)
frames["ranking_row_selected"] = Picture(
    440,
    32,
    rect(1, 1, 438, 30, Tone(mix(SLATE.light, GOLD.dark, 0.4), SLATE.dark), r=5, width=1.2),
    line([(60, 5), (60, 27)], GOLD.dark, 1),
)
frames["famous_row"] = Picture(
    440, 44, rect(1, 1, 438, 42, Tone(SLATE.light, SLATE.dark), r=6, width=1.2), line([(56, 6), (56, 38)], GOLD.dark, 1)
)


def stage(width, height):
    """The arch under which a famous hero stands, on flagstones. The picture's y runs down."""
    floor = height * 0.7
    spring = height * 0.34
    arch = f"M14 {floor}V{spring}Q{width / 2} {spring - 130} {width - 14} {spring}V{floor}"
    return Picture(
        width,
        height,
        rect(
            3,
            3,
            width - 6,
            height - 6,
            linear(mix(SKY.light, "#ffe2a8", 0.35), SKY.dark, darker(SKY.dark, 0.4)),
            r=10,
            stroke=None,
        ),
        glow(width / 2, floor - 70, width * 0.42, "#fff0c0", 0.45),
        path(f"M3 {floor}H{width - 3}V{height - 3}H3Z", Tone(STONE.light, STONE.dark), width=1.5),
        *[line([(x, floor + 2), (x - 14, height - 5)], darker(STONE.dark, 0.25), 1) for x in range(30, width, 34)],
        path(arch, None, stroke=GOLD.dark, width=8),
        path(arch, None, stroke=GOLD.light, width=3),
        rect(3, 3, width - 6, height - 6, None, r=10, stroke=INK, width=3),
    )


frames["famous_stage"] = stage(248, 270)

_banner = ribbon(270, 44)
frames["famous_ribbon"] = Picture(
    _banner.width, 44, _banner, text(_banner.width / 2, 27, "Famous Heroes", 20, CREAM, width=3)
)
