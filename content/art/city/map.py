"""The city's tile map, the walls and scenery of its ten sizes, and the country around it."""

import random

from baker.api import Sheet, emit, picture, table
from baker.draw import *
from content.art.city.iso import *

TILES, TALL = 23, 126
MEADOW = "#8db35f"
FIR, AUTUMN = Tone("#4f9460", "#2a5c40"), Tone("#e9b04e", "#b8702c")
DIAMOND = [(42, 0), (84, 21), (42, 42), (0, 21)]
# The game fixes the three buildable grounds, and knows a gate by its id: each kind of wall begins with its gate.
GRASS_TILES, ROAD, SCENERY = (1, 5, 6), 7, 11
PALISADE, STONE_WALL, GREAT_WALL = 21, 54, 92
GATE, ALONG_COLUMNS, ALONG_ROWS, TOWER, GATE_TOWER = range(5)


def tufts(dice, count, place):
    for _ in range(count):
        x, y = place(dice)
        yield line(f"M{x - 3:.0f} {y - 4:.0f}l3 4l1 -6m2 6l3 -4", dice.choice(("#76a04f", "#a3c673")), 1.4)


def ground(colour, *details):
    """Its colour reaches a little beyond the tile, so that no seam shows."""
    return Picture(84, 42, polygon(DIAMOND, colour, stroke=colour, width=2.5), group(details, at=(42, 0)))


def grass(colour, seed, count, *details):
    return ground(
        colour,
        details,
        tufts(random.Random(seed), count, lambda dice: at(dice.uniform(0.3, 0.8), dice.uniform(0.3, 0.8))),
    )


def slabs(colours):
    cells = [(u, v) for u in (0, 0.5) for v in (0, 0.5)]
    return [
        floor(u + 0.03, v + 0.03, u + 0.47, v + 0.47, colour, stroke=None) for (u, v), colour in zip(cells, colours)
    ]


def flowers(*spots):
    return [stand(u, v, circle(0, 0, 2, colour, stroke=None)) for u, v, colour in spots]


def paving():
    return [
        floor(0.08, -0.03, 0.92, 1.03, "#d8bf8a", stroke=None),
        [stroke([(u, 0), (u, 1)], "#c4a870", 3) for u in (0.33, 0.67)],
    ]


GROUNDS = [
    grass(MEADOW, 1, 0),
    ground("#b9ad92", slabs(["#d9cfb6", "#d2c7ac", "#d4cab0", "#ddd4bc"])),
    grass("#a3c06d", 3, 1, floor(0.04, 0.04, 0.96, 0.96, "#abc775", stroke=None)),
    grass("#c3c592", 4, 1, floor(0.05, 0.05, 0.95, 0.95, "#9cc46e", stroke=None), flowers((0.25, 0.7, "#fff3d1"))),
    grass(MEADOW, 5, 3),
    grass(MEADOW, 6, 1, flowers((0.3, 0.4, "#fff3d1"), (0.7, 0.3, "#ffd75e"), (0.55, 0.75, "#fff3d1"))),
    ground(MEADOW, paving()),
]


def tall(*shapes):
    return Picture(84, TALL, group(shapes, at=(42, TALL - 42)))


def boulders():
    return [
        path("M-16 2L-12 -14L2 -20L14 -10L16 3L0 8Z", cel(STONE, 7, 3), width=PEN),
        path("M10 8L14 -2L24 0L26 9L18 12Z", cel(STONE, 4, 2), width=1.5),
    ]


SCENERIES = [
    tall(stand(0.5, 0.5, shape)) for shape in (tree(), tree(1, FIR), tree(0, AUTUMN), tree(1, FIR), bush(), boulders())
]


def stakes(spots, height):
    return [
        stand(
            u, v, path(f"M-4.5 0V{-height}L0 {-height - 8}L4.5 {-height}V0Q0 3 -4.5 0Z", cel(TIMBER, 3, 0), width=1.4)
        )
        for u, v in spots
    ]


def palisade():
    steps = [(n + 0.5) / 5 for n in range(5)]
    lookout = [
        stakes([(0.5, 0.1), (0.1, 0.5)], 26),
        box(0.25, 0.25, 0.75, 0.75, 0, 44, TIMBER),
        box(0.18, 0.18, 0.82, 0.82, 38, 50, WOOD, TIMBER.light),
        stakes([(0.9, 0.5), (0.5, 0.9)], 26),
        hip_roof(0.2, 0.2, 0.8, 0.8, 58, 26, THATCH, sweep=2),
    ]
    gate = [box(0, 0.42, 1, 0.58, 0, 44, TIMBER), on_left(0.5, 0.58, 0, arch(32, 38), line([(0, 0), (0, -38)]))]
    return [
        gate,
        stakes([(s, 0.5) for s in steps], 26),
        stakes([(0.5, s) for s in steps], 26),
        lookout,
        [lookout, stand(0.5, 0.5, pennant(16, OURS, 0.7), z=82)],
    ]


def masonry(stone, height, roof):
    def run(u0, v0, u1, v1, top, merlons):
        courses = [stroke([(u0, v1, z), (u1, v1, z), (u1, v0, z)], INK, 1, opacity=0.2) for z in range(9, top, 9)]
        return [
            box(u0, v0, u1, v1, 0, top, stone, width=1.3),
            courses,
            [box(u, v, u + 0.2, v + 0.2, top, top + 8, stone, width=1.2) for u, v in merlons],
        ]

    steps = (0.07, 0.4, 0.73)
    tower = [
        run(0.08, 0.08, 0.92, 0.92, height + 16, []),
        on_left(0.5, 0.92, height - 4, arch(7, 13, INK)),
        hip_roof(0.14, 0.14, 0.86, 0.86, height + 18, 28, roof, 0.1, 3, GOLD),
    ]
    banner = on_left(
        0.5, 0.92, height + 10, path("M-8 0H8V26L0 33L-8 26Z", OURS, width=1.3), star(0, 13, 5, GOLD, width=0.8)
    )
    gate = [
        run(0, 0.2, 1, 0.8, height + 12, [(s, 0.6) for s in steps]),
        on_left(0.5, 0.8, 0, arch(30, height + 6), line([(0, 0), (0, -height - 6)])),
    ]
    return [
        gate,
        run(0, 0.28, 1, 0.72, height, [(s, 0.52) for s in steps]),
        run(0.28, 0, 0.72, 1, height, [(0.52, s) for s in steps]),
        tower,
        [tower, banner],
    ]


TILE_SETS = {
    1: ("ground", GROUNDS),
    SCENERY: ("scenery", SCENERIES),
    PALISADE: ("palisade", [tall(shapes) for shapes in palisade()]),
    STONE_WALL: ("stone_wall", [tall(shapes) for shapes in masonry(STONE, 27, BLUE)]),
    GREAT_WALL: ("great_wall", [tall(shapes) for shapes in masonry(Tone("#f1e6cc", "#b7a686"), 36, RED)]),
}


def tile_set(first, name, tiles):
    width, height = tiles[0].size
    placed = [
        group(clip(rect(-2, -2, width + 4, height + 4, BLACK), tile), at=(2 + n * (width + 4), 2))
        for n, tile in enumerate(tiles)
    ]
    picture(f"tmx/city_{name}.png", Picture(len(tiles) * (width + 4), height + 4, placed))
    return (
        f'<tileset firstgid="{first}" name="{name}" tilewidth="{width}" tileheight="{height}" margin="2" spacing="4">'
        f'<image source="city_{name}.png"/></tileset>'
    )


def tile_map():
    dice = random.Random(7)
    layers = {
        "ground": dice.choices(GRASS_TILES, (5, 3, 1), k=TILES * TILES),
        **dict.fromkeys(("ground2", "ground3", "cityWallTop"), [0] * TILES * TILES),
    }
    return "\n".join(
        [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f'<map orientation="isometric" width="{TILES}" height="{TILES}" tilewidth="84" tileheight="42">',
            *(tile_set(first, *contents) for first, contents in TILE_SETS.items()),
            *(
                f'<layer name="{name}" width="{TILES}" height="{TILES}"><data encoding="csv">{",".join(map(str, ids))}</data></layer>'
                for name, ids in layers.items()
            ),
            "</map>\n",
        ]
    )


def city_of_size(group_number):
    """The wall rings the buildable square. Its two far sides lie under the buildings, and the near ones over them."""
    left, top = 6 - group_number // 2, 1
    right, bottom = left + group_number + 11, group_number + 12
    kind = PALISADE if group_number <= 2 else STONE_WALL if group_number <= 7 else GREAT_WALL
    gate = 12
    far = {(c, top): kind + ALONG_COLUMNS for c in range(left, right)} | {
        (left, r): kind + ALONG_ROWS for r in range(top, bottom)
    }
    near = {(c, bottom): kind + ALONG_COLUMNS for c in range(left, right)} | {
        (right, r): kind + ALONG_ROWS for r in range(top, bottom)
    }
    far[left, top] = near[left, bottom] = near[right, top] = near[right, bottom] = kind + TOWER
    near |= {(gate - 1, bottom): kind + GATE_TOWER, (gate, bottom): kind + GATE, (gate + 1, bottom): kind + GATE_TOWER}
    far |= {(gate, r): ROAD for r in range(bottom, TILES)}

    dice, scenery = random.Random(11), {}
    for c in range(TILES):
        for r in range(TILES):
            chance, tile = dice.random(), SCENERY + dice.randrange(len(SCENERIES))
            near_wall = left - 1 <= c <= right + 2 and r <= bottom + 2
            if chance < 0.2 and not near_wall and abs(c - gate) > 2:
                scenery[c, r] = tile
    return {"ground3": scenery, "cityWallBottom": far, "cityWallTop": near}


def section(tiles):
    entries = {"count": len(tiles)}
    for number, ((column, row), tile) in enumerate(tiles.items(), 1):
        entries |= {f"posX_{number}": column, f"posY_{number}": row, f"gid_{number}": tile}
    return entries


def woods(seed, centres, road=None):
    """A piece that is shown in two opposite corners. A tree stands only where the map never cuts through it."""
    width, height, dice = 980, 820, random.Random(seed)

    def beyond_map(x, y, centre):
        return abs(centre[0] - width / 2 + x - 966) / 966 + abs(centre[1] + height / 2 - y - 483) / 483 - 1

    spots = []
    for y in range(84, height - 14, 34):
        for x in range(34, width - 34, 52):
            x, foot = x + dice.uniform(-8, 8) + y // 34 % 2 * 14, y + dice.uniform(-10, 10)
            distances = [beyond_map(x, foot - 30, centre) for centre in centres]
            on_road = road and x < road[0] + 60 and -50 < foot - road[1] - (road[0] - x) / 2 < 85
            if min(map(abs, distances)) > 0.11 and not on_road and dice.random() < 0.15 + 0.8 * max(distances):
                spots.append((foot, x))
    kinds = [tree(), tree(1, FIR), tree(0, AUTUMN), boulders()]
    track = road and group([group(paving(), at=at(-0.5, n - 0.5)) for n in range(1, 13)], at=road)
    return Picture(
        width,
        height,
        track,
        [
            group(dice.choices(kinds, (10, 10, 2, 1))[0], at=(x, y), scale=dice.uniform(0.8, 1.05))
            for y, x in sorted(spots)
        ],
    )


emit("tmx/TMXcity.tmx", tile_map())
table(
    "NewCity",
    {f"{layer}_{number}": section(tiles) for number in range(1, 11) for layer, tiles in city_of_size(number).items()},
)
# The road goes on from the middle of its last tile.
picture("png/map_1.png", woods(1, [(487, 247), (1447, 721)], road=(549, 426)))
picture("png/map_2.png", woods(2, [(482, 721), (1447, 245)]))
picture(
    "png/map_3.png",
    Picture(
        984,
        770,
        rect(0, 0, 984, 770, MEADOW, stroke=None),
        tufts(random.Random(3), 240, lambda dice: (dice.uniform(10, 974), dice.uniform(10, 760))),
    ),
)
Sheet("building01")["building_shadow"] = Picture(84, 42, polygon(DIAMOND, WHITE, stroke=None))
