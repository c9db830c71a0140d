"""What stands on the illustrated maps. Each piece is drawn about its foot, at (0, 0)."""

from baker.draw import *

THIN = 1


def shadow(radius):
    return ellipse(2, 0, radius, radius * 0.32, BLACK, stroke=None, opacity=0.2)


def oak(leaves=LEAF):
    crown = "M-10-7C-17-9-16-19-9-19C-9-28 7-29 8-20C16-20 17-9 10-7C6-3-6-3-10-7Z"
    return [shadow(13), rect(-1.8, -8, 3.6, 8, TIMBER.dark, width=THIN), path(crown, cel(leaves, 4, 4), width=THIN)]


def pine(needles=Tone("#4f8f55", "#27553a"), snowy=False):
    tiers = [
        polygon([(-half, y), (0, y - 15), (half, y)], cel(needles, half * 0.6, 0), width=THIN)
        for half, y in ((11, -4), (9, -11), (6.5, -18))
    ]
    return [
        shadow(11),
        rect(-1.5, -5, 3, 5, TIMBER.dark, width=THIN),
        tiers,
        snowy and path("M0-33L4-24L1-25.5L-1-23L-4-24Z", WHITE, stroke=None),
    ]


def palm():
    fronds = [group(path("M0 0Q7-8 16 1Q8-2 0 0Z", LEAF.light, width=0.8), rotate=turn) for turn in (-45, -5, 35)]
    return [shadow(10), rod("M0 0Q4-11 2-22", TIMBER, 2.2, THIN), group(symmetric(0, fronds), at=(2, -22))]


def dead_tree():
    return [shadow(8), line("M0 0L1-13L-6-22M1-13L7-19L8-27M0-8L-8-12M7-19L12-20", "#1d1518", 2.2)]


def mountain(rock, cap=None):
    outline = "M-42 0L-24-26L-17-22L0-54L15-30L21-34L43 0Q0 7-42 0Z"
    shade = polygon([(0, -54), (15, -30), (21, -34), (43, 0), (8, 6), (-3, -14), (5, -28)], rock.dark, stroke=None)
    top = cap and path("M0-54L13-33L7-37L3-30L-3-37L-11-33Z", linear(cap.light, cap.dark, angle=0), stroke=None)
    body = path(outline, rock.light, stroke=None)
    return [
        body,
        clip(body, shade),
        top,
        line("M-42 0L-24-26L-17-22L0-54L15-30L21-34L43 0", INK, 1.3),
        line("M-24-26L-21-13M21-34L22-18", darker(rock.dark), THIN),
    ]


def volcano():
    rock = Tone("#5d5054", "#352b31")
    return [
        blur(4, [circle(6 + 7 * n, -58 - 12 * n, 8 + 3 * n, "#241d22", stroke=None, opacity=0.55) for n in range(4)]),
        glow(0, -46, 30, "#ff7a2a", 0.7),
        path("M-48 0Q-22-18-11-45H11Q22-18 48 0Q0 9-48 0Z", cel(rock, 16, 0)),
        line("M-3-44Q-9-30-5-22Q-4-14-12-5M5-44Q11-32 9-24", "#ff8a2e", 2.6),
        ellipse(0, -45, 11, 3, "#ffc857", width=THIN),
    ]


def mesa():
    return [
        shadow(34),
        path("M-32 0L-23-12L-20-32H16L20-14L32 0Q0 6-32 0Z", cel(Tone("#d58a52", "#a2593a"), 13, 0), width=1.2),
        line("M-21-22H17M-23-12H19", "#8a4a30", THIN),
        ellipse(-2, -32, 18, 3.5, "#eab075", width=THIN),
    ]


def hill(ground):
    return [
        path(
            "M-30 0Q-10-24 6-15Q20-10 32 0Z", linear((0, lighter(ground.light, 0.2)), (1, ground.light, 0)), stroke=None
        ),
        path("M6-15Q20-10 32 0H12Q15-8 6-15Z", ground.dark, stroke=None, opacity=0.55),
        line("M-30 0Q-10-24 6-15Q20-10 32 0", darker(ground.dark, 0.3), THIN),
    ]


def boulder(rock=STONE):
    return [shadow(9), polygon([(-8, 0), (-6, -7), (1, -10), (7, -6), (9, 0)], cel(rock, 4, 0), width=THIN)]


def tuft(colour):
    return line("M-3 0L-5-5M0 0V-7M3 0L5-5", colour, 1.1)


def cottage(roof=RED):
    return [
        shadow(13),
        rect(-9, -10, 18, 10, cel(PARCHMENT, 5, 0), width=THIN),
        rect(-4, -6, 4, 6, WOOD.dark, stroke=None),
        polygon([(-12, -9), (-7, -18), (7, -18), (12, -9)], cel(roof, 5, 0), width=THIN),
    ]


def field(crop):
    plot = polygon([(-30, 0), (-16, -20), (30, -20), (18, 0)], crop.light, stroke=darker(crop.dark, 0.2), width=THIN)
    return [plot, [line([(x, -2), (x + 11, -18)], crop.dark, 1.3) for x in range(-23, 15, 6)]]


def tent():
    return [
        shadow(14),
        polygon([(-13, 0), (0, -17), (13, 0)], cel(PARCHMENT, 7, 0), width=THIN),
        polygon([(-4, 0), (0, -9), (4, 0)], RED.dark, stroke=None),
    ]


def ruin():
    return [
        shadow(12),
        path("M-9 0V-26L-5-22L-2-27L2-18L6-20L9-13V0Z", cel(IRON, 6, 0), width=THIN),
        rect(-4, -15, 3.5, 6, "#ffae4a", r=1.5, stroke=None),
    ]


def boat():
    return [path("M-11-3H11L7 2H-7Z", TIMBER.dark, width=THIN), path("M0-4V-21Q10-12 9-5Z", CREAM, width=THIN)]
