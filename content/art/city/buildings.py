"""The buildings, each in three looks."""

from baker.api import Sheet
from baker.draw import *
from content.art.city.iso import *
from content.tables.buildings import KINDS

for kind, roof in zip(KINDS.values(), [RED, ORANGE, THATCH, BLUE, JADE, TIMBER, IRON, ORANGE, PURPLE, RED, TEAL, STONE]):
    for look in (1, 2, 3):
        size, edge = kind.size, kind.size * 0.8
        hall = [storey(0.2 * size, 0.2 * size, edge, edge, 0, 30), hip_roof(0.2 * size, 0.2 * size, edge, edge, 30, 50, roof)]
        Sheet(f"building0{look}")[f"building_{kind.stem}_{look}"] = Picture(84 * size, 42 * size + 60, group(hall, at=(42 * size, 60)))
