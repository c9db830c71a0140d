"""What lies over the battlefield. The field is shown at half size, so these are drawn boldly."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.bars import COLOURS, bar, trough
from content.art.shared.panels import GILT

frames = Sheet("wenzi")

# With the horses, on a small sheet that every figure draws: a screen that shows one hero outside a fight would
# otherwise upload the whole lettering sheet for its shadow.
Sheet("hero_01")["fighter_shadow"] = Picture(170, 50, glow(85, 25, 85, BLACK, 0.42, ry=25))
frames["summon_mark"] = medallion("rally-the-troops", PURPLE, 30)
frames["phalanx_bar"] = Picture(
    30, 12, rect(0, 0, 30, 12, INK, r=5, stroke=None), group(bar(26, 8, COLOURS["jade"]), at=(2, 2))
)
frames["enemy_hero_bar"] = bar(30, 12, COLOURS["red"])
frames["enemy_hero_bar_back"] = trough(106)


def selection_marker(drop):
    """Large and bright, with a dark rim, so that it stands out over any squad and ground."""
    chevron = [(6, 6), (31, 16), (56, 6), (31, 52)]
    return Picture(
        62,
        68,
        group(
            polygon(chevron, INK, width=9, opacity=0.6),
            polygon(chevron, cel(Tone("#fff3b0", GOLD.light), 7, 0), width=3.5),
            at=(0, drop),
        ),
    )


def target_marker(drop):
    blade = polygon(
        [(17, 15), (27, 15), (27, 33), (22, 42), (17, 33)], cel(Tone("#ff8f70", RED.light), 5, 0), width=2.2
    )
    return Picture(
        44,
        54,
        group(blade, rect(19, 2, 6, 10, WOOD, r=2, width=2), rect(9, 10, 26, 6, RED, r=3, width=2.2), at=(0, drop)),
    )


for n, drop in enumerate((0, 4, 9, 6, 2)):
    frames[f"selection_marker_{n}"] = selection_marker(drop)
    frames[f"target_marker_{n}"] = target_marker(drop)
for n, radius in enumerate((40, 30)):
    frames[f"point_marker_{n}"] = Picture(
        90,
        40,
        ellipse(45, 20, radius, radius * 0.4, stroke=INK, width=6, opacity=0.5),
        ellipse(45, 20, radius, radius * 0.4, stroke=GOLD.light, width=3.5),
        ellipse(45, 20, 9, 4, GOLD),
    )


def side_banner(words, colour, emblem):
    cloth = "M6 34H554L524 80L554 126H6L36 80Z"
    return Picture(
        560,
        150,
        shadowed(path(cloth, colour, width=3), dy=5, radius=4),
        [line([(28, y), (532, y)], GOLD.light, 2.5) for y in (44, 116)],
        group(medallion(emblem, colour, 128), at=(44, 16)),
        text(346, 99, words, 56, Tone(WHITE, GOLD.light)),
    )


frames["banner_offence"] = side_banner("Attackers", OURS, "crossed-swords")
frames["banner_defence"] = side_banner("Defenders", ENEMY, "checked-shield")
frames["banner_fight"] = Picture(
    380,
    220,
    glow(190, 110, 190, ORANGE.light, 0.75, ry=110),
    shadowed(icon("crossed-swords", 190, 108, 190, STEEL, width=3), dy=4, radius=3),
    text(190, 142, "Fight!", 100, Tone("#fff6c8", ORANGE.light), width=14),
)

# The words lie 7 left of the middle and 10 above it, or 17 right of it when the bubble is mirrored.
frames["taunt_bubble"] = Picture(
    220,
    130,
    shadowed(
        path(
            "M26 14H180Q194 14 194 28V82Q194 96 180 96H62L14 124L34 96H26Q12 96 12 82V28Q12 14 26 14Z",
            Tone(WHITE, PARCHMENT.light),
            width=2.2,
        ),
        dy=3,
        radius=2,
    ),
)

HAND = "M17 27V7Q17 3 21 3T25 7V19Q29 16 32 20Q36 18 39 23Q44 22 44 28V36Q44 48 32 48H26Q20 48 16 42L7 30Q6 25 11 25Q14 26 17 31Z"
frames["pointing_hand"] = Picture(
    50,
    54,
    shadowed(path(HAND, cel(Tone(WHITE, "#d9cdb8"), 3, 3), width=2)),
    line("M25 19V27M32 21V28M39 24V29", width=1.5),
).resized(40)
frames["swipe_trail"] = Picture(
    150,
    18,
    polygon(
        [(0, 1), (150, 6), (150, 12), (0, 17)], linear((0, GOLD.light), (1, GOLD.light, 0.25), angle=0), stroke=None
    ),
)

# The display.

COMMANDS = {
    "backward": ("Back", "run", TEAL),
    "forward": ("Charge", "mounted-knight", RED),
    "spread": ("Spread", "expand", PURPLE),
    "stand_by": ("Hold", "shield", BLUE),
}
for name, (word, emblem, colour) in COMMANDS.items():
    figure = shadowed(icon(emblem, 28, 22, 34, Tone(WHITE, "#f1d79a"), width=1.1))
    face = plate(colour).plus(
        group(figure, at=(56, 0), scale=(-1, 1)) if name == "backward" else figure,
        rect(2, 39, 52, 15, BLACK, r=4, stroke=None, opacity=0.5),
        text(28, 50.5, word, 13.5),
        rect(1.4, 1.4, 53.2, 53.2, r=6, stroke=GILT, width=2),
    )
    frames[f"command_{name}"] = face
    frames[f"command_{name}_pressed"] = face.pressed()

frames["button_sweep"] = Picture(54, 54, rect(0, 0, 54, 54, BLACK, r=6, stroke=None, opacity=0.62))
frames["button_tray"] = Picture(
    252,
    68,
    rect(1, 1, 250, 66, NIGHT, r=9, stroke=Tone("#2a190f", "#a87a42"), width=1.6),
    [rect(6 + 61.3 * n, 6, 56, 56, "#0d1118", r=6, stroke="#2c3644", width=1) for n in range(4)],
)
frames["hero_plate"] = Picture(
    200,
    68,
    rect(1, 1, 198, 66, NIGHT, r=9, stroke=Tone("#2a190f", "#a87a42"), width=1.6),
    icon("hearts", 22, 35, 14, RED.light, width=0.8),
    icon("water-drop", 22, 54, 14, BLUE.light, width=0.8),
)


def army_plate(colour):
    outline = "M1 -2H190V46H28Q22 46 19 40Z"
    return Picture(
        190,
        48,
        path(outline, NIGHT, opacity=0.82),
        clip(path(outline, WHITE), rect(0, 0, 190, 25, colour, stroke=None)),
        line([(12, 25), (190, 25)], GOLD.dark, 1),
        path(outline, stroke=INK, width=3),
        path(outline, stroke=GILT, width=1.4),
    )


frames["army_plate_offence"] = army_plate(OURS)
frames["army_plate_defence"] = army_plate(ENEMY).mirrored()
frames["two_blades"] = medallion("crossed-swords", SLATE, 58)
frames["state_details"] = Picture(270, 70, rect(1, 1, 268, 68, NIGHT, r=9, stroke=GILT, opacity=0.92))

# The loading screen.

frames["march_emblem"] = Picture(
    220,
    200,
    glow(110, 100, 100, ORANGE.light, 0.45),
    icon("laurels", 110, 108, 180, GOLD),
    icon("crossed-swords", 110, 96, 104, STEEL),
)
frames["march_wing"] = Picture(
    200, 24, polygon([(0, 12), (176, 9), (176, 15)], GOLD, stroke=None), star(184, 12, 11, GOLD, points=4)
)
frames["march_word"] = Picture(170, 40, text(166, 29, "To battle", 32, GOLD, anchor="end"))
frames["march_dot"] = Picture(10, 10, circle(5, 5, 3.4, GOLD, width=1))
