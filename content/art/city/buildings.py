"""The buildings. Each kind has a silhouette of its own, and three looks that grow grander."""

from baker.api import Sheet
from baker.draw import *
from content.art.city.iso import *
from content.art.city.props import *
from content.tables.buildings import KINDS, OVERLAYS

MARBLE = Tone("#f6f1e6", "#bdb6ae")
GOLD_TILE = Tone("#f7c74a", "#c2821f")
BARN = Tone("#c9553a", "#8f3322")
PAVING = "#d9cfb6"


def plot(size, fill, inset=0.1):
    return box(inset, inset, size - inset, size - inset, -3, 0, darker(fill, 0.15), fill, width=1.2)


def tiers(u0, v0, u1, v1, z, count, roof, height=28, shrink=0.3, rise=40, wall=PLASTER, posts=WOOD, trim=None):
    """Storeys that narrow upward, each under its own eaves."""
    shapes = []
    for tier in range(count):
        inset, last = tier * shrink, tier == count - 1
        corners = u0 + inset, v0 + inset, u1 - inset, v1 - inset
        shapes.append(storey(*corners, z, height, wall, posts, door=tier == 0))
        z += height
        if last:
            shapes.append(hip_roof(*corners, z, rise, roof, trim=trim))
        else:
            shapes.append(hip_roof(*corners, z, 21 * min(corners[2] - corners[0], corners[3] - corners[1]), roof))
            z += 12
    return shapes


def palace(look):
    roof = (RED, RED, GOLD_TILE)[look]
    shapes = [plot(3, PAVING, 0.04), box(0.25, 0.25, 2.75, 2.5, 0, 12, MARBLE)]
    shapes += [
        box(1.1, 2.5 + 0.13 * n, 1.9, 2.63 + 0.13 * n, 0, 9 - 3 * n, MARBLE, RED.light, width=1.1) for n in range(3)
    ]
    if look == 2:
        shapes.append(stand(2.55, 0.45, turret(15, 62, MARBLE, roof), z=12))
    shapes.append(tiers(0.55, 0.5, 2.45, 2.1, 12, 2 + (look > 0), roof, 30, 0.27, 36, posts=RED, trim=GOLD))
    if look == 2:
        shapes.append(stand(0.4, 2.35, turret(15, 62, MARBLE, roof), z=12))
    else:
        shapes += [stand(*spot, pennant(58, OURS, 0.8), z=12) for spot in [(0.35, 2.4), (2.65, 0.35)]]
    return shapes + [stand(u, 2.78, brazier()) for u in (0.85, 2.15)]


def market(look):
    shapes = [plot(2, PAVING)]
    if look:
        shapes.append(tiers(0.25, 0.25, 1.05, 1.0, 0, look, ORANGE, 30, 0.12, 26, trim=GOLD if look == 2 else None))
    else:
        shapes.append(stall(0.25, 0.25, ORANGE, GOLD))
    return shapes + [
        stall(1.15, 0.3, BLUE, RED),
        stall(0.25, 1.2, RED, LEAF),
        crate(1.5, 1.15),
        stand(1.25, 1.7, barrel()),
        stand(1.7, 1.68, coin_pile(look)),
    ]


def farm(look):
    shapes = [
        plot(2, EARTH.light),
        stand(0.5, 0.5, turret(13 + 2 * look, 56, (TIMBER, PLASTER, STONE)[look], (THATCH, THATCH, RED)[look], 24)),
    ]
    if look:
        shapes += [
            storey(1.05, 0.2, 1.8, 0.85, 0, 14 + 6 * look, BARN, None),
            gable_roof(1.05, 0.2, 1.8, 0.85, 14 + 6 * look, 20, (THATCH, IRON)[look - 1], BARN),
        ]
    else:
        shapes += [stand(1.3, 0.45, haystack()), stand(1.65, 0.65, haystack(), scale=0.75)]
    for v in (1.15, 1.45, 1.75):
        shapes += [
            stroke([(0.22, v), (1.8, v)], EARTH.dark, 5),
            [stand(0.3 + 0.16 * n, v, wheat(GOLD_TILE if look or n < 6 else LEAF)) for n in range(10)],
        ]
    return shapes


def barracks(look):
    wall = (TIMBER, STONE, STONE)[look]
    shapes = [plot(3, SAND.light)]
    if look:
        shapes += [
            box(0.3, 0.3, 1.05, 1.05, 0, 44 + 20 * look, wall),
            tiers(0.25, 0.25, 1.1, 1.1, 44 + 20 * look, 1, BLUE, 18, rise=28, trim=GOLD),
        ]
    start = 1.05 if look else 0.4
    shapes += [
        storey(start, 0.35, 2.7, 1.45, 0, 34 + 6 * look, wall),
        gable_roof(start, 0.35, 2.7, 1.45, 34 + 6 * look, 32, BLUE, wall),
        on_right(2.7, 0.9, 22, emblem("crossed-swords", BLUE)),
        stand(0.65, 2.1, tent(BLUE, 24 + 2 * look)),
        spear_rack(2.55, 1.75),
    ]
    shapes += [
        stand(1.35 + 0.4 * (n % 3), 2.15 + 0.5 * (n // 3), soldier(OURS), scale=0.85) for n in range(2 + 2 * look)
    ]
    return shapes + [stand(2.75, 2.7, pennant(52, OURS, 0.8))]


def archery(look):
    high = 46 + 18 * look
    legs = [rod([at(u, v), at(u, v, high)], TIMBER, 4) for u, v in ((0.45, 0.45), (1.2, 0.45), (0.45, 1.2), (1.2, 1.2))]
    braces = [
        rod([at(*a, 4), at(*b, high - 4)], TIMBER, 2, 1)
        for a, b in (((0.45, 1.2), (1.2, 1.2)), ((1.2, 1.2), (0.45, 1.2)), ((1.2, 0.45), (1.2, 1.2)))
    ]
    shapes = [
        plot(3, "#b7cc7f"),
        storey(0.42, 0.42, 1.23, 1.23, 0, high, STONE, None) if look == 2 else [legs, braces],
        box(0.3, 0.3, 1.35, 1.35, high, high + 5, WOOD),
        tiers(0.42, 0.42, 1.23, 1.23, high + 5, 1, JADE, 20, rise=30, wall=TIMBER, trim=GOLD if look else None),
    ]
    if look:
        shapes.append(tiers(1.6, 0.3, 2.7, 0.95, 0, 1, JADE, 26, rise=24))
    else:
        shapes.append(fence([(1.5, 0.25), (2.8, 0.25), (2.8, 1.1)]))
    shapes += [stroke([(0.5, v), (2.6, v)], SAND.light, 9) for v in (1.9, 2.55)]
    return (
        shapes
        + [stand(u, v, target()) for u, v in [(0.45, 2.5), (1.15, 1.85), (2.45, 1.45)]]
        + [stand(2.3, 2.5, soldier(JADE), scale=0.85)]
    )


def stables(look):
    roof, wall = (THATCH, BARN, BARN)[look], (TIMBER, TIMBER, PLASTER)[look]
    shapes = [
        plot(3, "#c9b174"),
        box(0.3, 0.3, 2.7, 1.25, 0, 32, wall),
        [on_left(0.6 + 0.6 * n, 1.25, 0, arch(17, 24, WOOD.dark)) for n in range(4)],
        gable_roof(0.3, 0.3, 2.7, 1.25, 32, 30, roof, wall),
        on_right(2.7, 0.78, 18, emblem("horseshoe", BARN)),
    ]
    if look:
        shapes.append(tiers(1.2, 0.55, 1.8, 1.0, 54, look, roof, 16, 0.08, 20, trim=GOLD))
    coats = [Tone("#b9773f", "#7d4a25"), Tone("#f3eee2", "#b8b0a4"), Tone("#5a4a48", "#33282a")]
    horses = [
        stand(*spot, horse(coat))
        for spot, coat in zip([(2.2, 1.85), (0.95, 2.2), (1.95, 2.55)][: 2 + (look > 0)], coats)
    ]
    return shapes + [fence([(0.25, 1.3), (0.25, 2.8)]), horses, fence([(0.25, 2.8), (2.8, 2.8), (2.8, 1.3)])]


def training(look):
    shapes = [
        plot(3, SAND.dark),
        floor(0.3, 0.3, 2.7, 2.7, SAND.light, stroke=None),
        ellipse(*at(1.7, 1.7), 52, 26, stroke=RED.light, width=3),
    ]
    shapes += [
        box(0.12, 0.12, 2.88, 0.3, 0, 12 + 6 * look, (TIMBER, STONE, MARBLE)[look]),
        box(0.12, 0.3, 0.3, 2.88, 0, 12 + 6 * look, (TIMBER, STONE, MARBLE)[look]),
    ]
    shapes += [
        stand(*spot, pennant(36, ORANGE, 0.65), z=12 + 6 * look)
        for d in (2.7, 2.0, 1.4)[: look + 1]
        for spot in ((d, 0.2), (0.2, d))
    ]
    deck = 14 + 8 * look
    shapes += [box(0.3, 0.3, 1.15, 1.15, 0, deck, (TIMBER, STONE, MARBLE)[look]), stand(0.75, 0.75, drum(), z=deck)]
    shapes += [rod([at(u, v, deck), at(u, v, deck + 46)], RED, 3, 1.1) for u, v in ((1.08, 0.37), (0.37, 1.08))]
    shapes.append(hip_roof(0.35, 0.35, 1.1, 1.1, deck + 48, 26, ORANGE, trim=GOLD if look else None))
    return (
        shapes
        + [stand(u, v, dummy()) for u, v in [(2.3, 0.85), (0.85, 2.3)]]
        + [stand(1.5, 2.0, soldier(OURS)), stand(2.1, 1.6, soldier(ORANGE), scale=(-1, 1))]
    )


def tavern(look):
    roof, high = (THATCH, ORANGE, ORANGE)[look], 32
    shapes = [
        plot(3, "#c8b78e"),
        storey(0.4, 0.4, 2.4, 1.7, 0, high, (PLASTER, STONE, STONE)[look]),
        storey(0.33, 0.33, 2.47, 1.77, high, 26, door=False),
        gable_roof(0.33, 0.33, 2.47, 1.77, high + 26, 38, roof),
        box(0.7, 0.92, 1.0, 1.2, 92, 116, STONE, INK),
    ]
    if look:
        shapes += [
            storey(0.45, 1.75, 1.1, 2.5, 0, 26, door=False),
            hip_roof(0.45, 1.75, 1.1, 2.5, 26, 22, roof, sweep=2),
        ]
    if look == 2:
        shapes += [
            tiers(1.45, 0.8, 2.05, 1.35, 86, 1, RED, 20, rise=24, trim=GOLD),
            [on_left(u, 1.85, 32, lantern()) for u in (1.35, 1.85, 2.35)],
        ]
    sign = [rod([(0, 0), (0, -62), (30, -62)], WOOD, 3), group(emblem("beer-stein", RED), at=(18, -42), scale=1.35)]
    return shapes + [
        stand(2.72, 0.95, sign),
        stand(2.65, 1.5, barrel()),
        stand(2.65, 1.85, barrel()),
        stand(1.7, 2.45, table()),
        stand(2.45, 2.5, table()),
    ]


def academy(look):
    shapes = [
        plot(3, "#b7cc7f", 0.2),
        box(0.6, 0.6, 2.3, 2.3, 0, 8, MARBLE),
        floor(1.25, 2.3, 1.65, 2.8, PAVING, stroke=None),
        stand(2.55, 0.55, tree(0, ROSE), scale=0.75),
        tiers(0.85, 0.85, 2.05, 2.05, 8, 2 + look, PURPLE, 25, 0.11, 32, trim=GOLD),
    ]
    return shapes + [
        stand(0.5, 2.55, tree(0, ROSE), scale=0.7),
        stand(
            2.55, 2.55, rod([(0, 0), (0, -16)], MARBLE, 7), group(emblem("open-book", PURPLE), at=(0, -28), scale=1.15)
        ),
    ]


def flag(look):
    base = 6 + 4 * look
    banner = [
        rod([(0, 0), (0, -132)], WOOD, 4),
        rod([(-27, -120), (27, -120)], GOLD, 3),
        polygon([(-4, -131), (0, -142), (4, -131)], GOLD),
        path("M-23 -118H23V-58L0 -70L-23 -58Z", cel(RED, 8, 0), width=PEN),
        icon("lion", 0, -96, 32, GOLD, width=1.1),
    ]
    side = [
        stand(*spot, pennant(48 + 10 * look, (OURS, OURS, GOLD_TILE)[look], 0.6))
        for spot in ((0.25, 1.65), (1.55, 0.3))
    ]
    return [
        plot(2, SAND.light, 0.15),
        box(0.45, 0.45, 1.55, 1.55, 0, base, (TIMBER, STONE, MARBLE)[look]),
        box(0.72, 0.72, 1.28, 1.28, base, base + 7, (TIMBER, STONE, MARBLE)[look]),
        stand(1, 1, banner, z=base + 7),
        look > 0 and side,
        stand(1.1, 1.75, drum(), scale=0.7),
        look > 1 and stand(1.75, 1.15, brazier()),
    ]


def hospital(look):
    shapes = [
        plot(3, "#b7cc7f", 0.3),
        tiers(
            0.55,
            0.5,
            2.45,
            1.5,
            0,
            1 + (look > 0),
            TEAL,
            34 - 4 * look,
            0.22,
            32,
            MARBLE,
            TEAL,
            GOLD if look == 2 else None,
        ),
    ]
    shapes.append(
        stand(0.9, 2.15, tent(TEAL, 22, WHITE)) if look < 2 else stand(0.8, 2.1, turret(19, 50, MARBLE, TEAL))
    )
    shapes += [
        box(1.55, 1.95, 2.3, 2.5, 0, 4, TIMBER, EARTH.dark, width=1.2),
        [stand(u, v, bush(), z=4, scale=0.55) for v in (2.1, 2.38) for u in (1.7, 1.95, 2.2)],
    ]
    leaf = [circle(0, 0, 12, WHITE), path("M-3 -8H3V-3H8V3H3V8H-3V3H-8V-3H-3Z", JADE.light, width=1)]
    return shapes + [stand(2.6, 1.7, rod([(0, 0), (0, -30)], WOOD, 2.5), group(leaf, at=(0, -38), scale=1.2))]


def wall(look):
    return stand(0.5, 0.5, turret(22, 40 + 10 * look, STONE, BLUE))


# How far each look rises above the top corner of its ground.
LOOKS = {
    palace: (86, 116, 116),
    market: (36, 46, 76),
    farm: (76, 76, 76),
    barracks: (52, 96, 116),
    archery: (78, 96, 114),
    stables: (48, 54, 80),
    training: (66, 76, 84),
    tavern: (84, 84, 84),
    academy: (58, 96, 134),
    flag: (116, 120, 124),
    hospital: (36, 64, 62),
    wall: (64, 74, 84),
}
SIZES = {kind.stem: kind.size for kind in KINDS.values()}

for draw, rises in LOOKS.items():
    stem = "range" if draw is archery else draw.__name__
    for look, rise in enumerate(rises):
        width = 2 * HALF_WIDTH * SIZES[stem]
        Sheet(f"building0{look + 1}")[f"building_{stem}_{look + 1}"] = Picture(
            width, width / 2 + rise, group(draw(look), at=(width / 2, rise))
        )


def sails(turned):
    blade = [
        rect(1, -35, 9, 26, CREAM, width=1.2),
        line([(1, -22), (10, -22)], INK, 0.8),
        rod([(0, 0), (0, -36)], WOOD, 1.6, 0.8),
    ]
    return Picture(
        80,
        80,
        group(
            [group(blade, rotate=90 * (n + turned)) for n in range(4)],
            circle(0, 0, 3.5, WOOD),
            at=(40, 40),
            scale=(0.9, 1),
        ),
    )


def smoke(risen):
    ages = [(n + risen) / 3 for n in range(3)]
    return Picture(
        48,
        60,
        [
            circle(14 + 18 * age * age, 54 - 42 * age, 4 + 7 * age, WHITE, stroke=None, opacity=0.85 * (1 - age))
            for age in ages
        ],
    )


for (stem, count, _), draw in zip(OVERLAYS.values(), (sails, smoke)):
    for index in range(count):
        Sheet("building01")[f"{stem}{index}"] = draw(index / count)
