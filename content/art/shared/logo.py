"""The game's crest and name, and the 28 frames in which they appear at start-up."""

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.panels import GILT

FRAME_COUNT = 28
WIDTH, HEIGHT = 400, 260
SHIELD = "M200 22Q222 38 250 36V86Q248 126 200 150Q152 126 150 86V36Q178 38 200 22Z"
NAME_BASE_LINE = 214


def _sword(turn):
    blade = [
        path("M194 130V2L200-12L206 2V130Z", cel(STEEL, 6, 0), width=2),
        rod("M200 134V158", WOOD, 6, 2),
        rect(181, 127, 38, 8, GILT, r=4, width=2),
        circle(200, 163, 6, GILT, width=2),
    ]
    return group(blade, rotate=turn, about=(200, 84))


def crest(crossing=1):
    """A tower on a shield, before two swords that are crossed as far as `crossing` (0 to 1) says."""
    keep = "M181 116L185 70L179 64V50H188V56H196V50H204V56H212V50H221V64L215 70L219 116Z"
    return [
        group(_sword(36 + 16 * crossing), _sword(-36 - 16 * crossing), opacity=crossing),
        path(SHIELD, GILT, width=2.5),
        group(path(SHIELD, cel(RED, 0, 0), width=2), at=(28, 12), scale=0.86),
        group(
            clip(rect(200, 0, 60, 160, BLACK), path(SHIELD, RED.dark, stroke=None, opacity=0.55)),
            at=(28, 12),
            scale=0.86,
        ),
        path(keep, cel(GOLD, 7, 0), width=2),
        path("M193 116V102Q200 91 207 102V116Z", INK, stroke=None),
        rect(197.5, 75, 5, 11, INK, r=2.5, stroke=None),
        line("M185 70H215", INK, 1.5),
    ]


def name(fill=linear((0.25, "#fffbe0"), (0.55, "#f5c85a"), (0.8, "#b9781e"))):
    return text(202, NAME_BASE_LINE, "TOLVAR", 72, fill, width=8, spacing=5)


def rule(reach=1):
    bar = path(f"M{200 - 150 * reach} 234L200 232L{200 + 150 * reach} 234L200 236Z", GOLD.dark, stroke=None)
    return bar + path("M200 226L208 234L200 242L192 234Z", JADE, stroke=GOLD.light)


def _eased(index, first, last):
    share = min(max((index - first) / (last - first), 0), 1)
    return 1 - (1 - share) ** 2


def frame(index):
    arrival, lettering = _eased(index, 0, 7), _eased(index, 6, 13)
    scale = 0.7 + 0.3 * arrival
    glint_x = -60 + (index - 12) * 48
    glint = polygon([(glint_x, 150), (glint_x + 34, 150), (glint_x + 14, 226), (glint_x - 20, 226)], BLACK)
    scene = [
        glow(200, 122, 195, "#a8551e", 0.6 * arrival, ry=120),
        group(crest(_eased(index, 3, 10)), at=(200 * (1 - scale), 86 * (1 - scale)), scale=scale, opacity=arrival),
        group(name(), rule(lettering), at=(0, 10 * (1 - lettering)), opacity=lettering),
        12 < index < 22 and clip(glint, group(name(WHITE), opacity=0.8)),
        sparkle(250, 36, 18 * max(0, 1 - abs(index - 20) / 4)),
    ]
    # The edges stay black, like the screen around the picture.
    return Picture(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, BLACK, stroke=None),
        group(scene, opacity=min(1, (FRAME_COUNT - 1 - index) / 4)),
    )


for index in range(FRAME_COUNT):
    picture(f"logo/{index}.jpg", frame(index))

Sheet("texture_02")["logo"] = Picture(WIDTH, HEIGHT, shadowed(crest(), name(), rule(), dy=3, radius=3))
