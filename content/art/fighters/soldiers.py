"""The phalanxes: spear, bow and horse in both sides' colours, at four strengths."""

from baker.draw import *

from . import bodies, horses, motions, weapons
from .heads import ball, head
from .rig import bone, part, skeleton

SIDES = {"blue": (OURS, "shibing_00"), "red": (ENEMY, "shibing_01")}
FACES = [
    {"skin": "fair", "hair_colour": "brown", "hair": "short", "mood": "calm"},
    {"skin": "brown", "hair_colour": "black", "hair": "short", "mood": "stern"},
    {"skin": "pale", "hair_colour": "red", "hair": "short", "beard": "moustache", "mood": "stern"},
    {"skin": "tan", "hair_colour": "blond", "hair": "braids", "mood": "smile"},
]
# Where the figures stand; the last are the first to fall. Each step of strength is one figure. A squad's ranks stand
# closer together than half a row of the field: squads of neighbouring cells show ground between them, and a squad in
# the very next row stands further from this one's rear rank than its two ranks stand from each other.
FOOT_PLACES = [(46, -2), (-10, 4), (20, -22), (-62, 0), (-36, -24)]
HORSE_PLACES = [(28, 2), (-34, -18), (-52, 6), (38, -22)]
FOOT_SCALE, HORSE_SCALE = 0.88, 0.66
GLOVE = TIMBER
_WEAPON_BOX = (-28, -84, 26, 38)


def _phalanx(name, places, figure):
    """`figure(index, place, z)` gives a root bone and its motions."""
    depths = sorted(y for _, y in places)
    figures = [figure(index, place, depths.index(place[1])) for index, place in enumerate(places)]
    for strength in range(4):
        skeleton(f"{name}_{strength}", figures[: len(places) - 3 + strength])


def _heads(sheet, name, colour, headgear):
    return [head(sheet, f"{name}_head_{index}", colour, headgear=headgear, **face) for index, face in enumerate(FACES)]


def _phase(index):
    return (0, 0.5, 0.25, 0.75, 0)[index]


def _on_foot(sheet, name, colour, headgear, trunk, held, off_hand, attack):
    heads = _heads(sheet, name, colour, headgear)
    arm = bodies.arm(sheet, f"{name}_arm", colour, GLOVE)
    legs = bodies.legs(sheet, name, PARCHMENT)

    def figure(index, place, z):
        root = bone(
            "trunk",
            trunk,
            (place[0], place[1] - bodies.HIP_HEIGHT * FOOT_SCALE),
            z,
            *legs,
            bone("arm", arm, bodies.SHOULDER, -1, held),
            bone("head", heads[index % len(heads)], bodies.NECK, 1),
            off_hand,
            scale=FOOT_SCALE,
        )
        return root, {
            "stand_by": motions.stand(_phase(index)),
            "move": motions.march(_phase(index)),
            "attack": attack(index % 3),
        }

    _phalanx(name, FOOT_PLACES, figure)


def _infantry(sheet, name, colour):
    spear = bone("weapon", part(sheet, f"{name}_spear", _WEAPON_BOX, weapons.spear(colour, 76)), bodies.HAND, -1)
    shield = bone("shield", bodies.shield(sheet, name, bodies.round_shield(colour)), (-7, -11), 2)
    _on_foot(sheet, name, colour, "kettle", bodies.trunk(sheet, name, colour, "tunic"), spear, shield, motions.thrust)


def _archers(sheet, name, colour):
    bows = {
        look: part(sheet, f"{name}_bow_{look}", (-28, -38, 26, 38), weapons.bow(SAND, drawn=look == "drawn"))
        for look in ("plain", "drawn")
    }
    drawing_arm = part(
        sheet, f"{name}_drawing_arm", (-12, -14, 16, 14), rod("M-4 -6L-3 3L5 4", colour, 8, 2.2), ball(8, 4, 5.4, GLOVE)
    )
    trunk = bodies.trunk(sheet, name, colour, "tunic", behind=bodies.quiver())
    _on_foot(
        sheet,
        name,
        colour,
        "feathered",
        trunk,
        bone("bow", bows, (23, 0), -1),
        bone("shield", drawing_arm, (-6, -17), 2),
        motions.shoot,
    )


def _cavalry(sheet, name, colour):
    heads = _heads(sheet, name, colour, "plumed")
    coats = [horses.troop_horse(sheet, f"{name}_horse_{n}", horses.COATS[n]._replace(tack=colour)) for n in (4, 1)]
    trunk = bodies.trunk(
        sheet,
        name,
        colour,
        "plate",
        behind=horses.saddle_cloth(colour),
        over=[bodies.riding_leg(PARCHMENT), group(bodies.round_shield(colour), at=(-9, -12))],
    )
    lance = bone("weapon", part(sheet, f"{name}_lance", _WEAPON_BOX, weapons.spear(colour)), bodies.HAND, -1)
    arm = bone("arm", bodies.arm(sheet, f"{name}_arm", colour, GLOVE), bodies.SHOULDER, -1, lance)

    def figure(index, place, z):
        rider = bone("trunk", trunk, horses.SADDLE, 5, arm, bone("head", heads[index], bodies.NECK, 1), scale=1.12)
        moves = {
            "stand_by": motions.stand(_phase(index), True),
            "move": motions.gallop(_phase(index), 4),
            "attack": motions.charge(index % 3),
        }
        return coats[index % 2](rider, place, z, HORSE_SCALE), moves

    _phalanx(name, HORSE_PLACES, figure)


for side, (colour, sheet) in SIDES.items():
    for kind, draw in (("infantry", _infantry), ("archer", _archers), ("cavalry", _cavalry)):
        draw(sheet, f"{kind}_{side}", colour)
