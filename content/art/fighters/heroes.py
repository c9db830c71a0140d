"""Every hero takes the field looking like their portrait."""

from baker.draw import *
from baker.portrait import SKINS
from content.art.shared.avatars import SPEAKERS
from content.art.tables.portraits import COLUMNS, MEN, WOMEN
from content.tables.heroes import HEROES, LEGENDS, skeleton_of

from . import bodies, horses, motions, weapons
from .heads import ball, head, shape
from .rig import bone, skeleton

# Eight heroes a sheet, so that a screen showing one hero uploads a few megabytes rather than every hero's parts;
# "hero_01" holds the horses' parts. The game finds a hero's sheet by its trunk's frame, so a hero stays on one sheet.
HEROES_A_SHEET = 8
SHEETS = ["hero_00", "hero_02", "hero_03", "hero_04", "hero_05", "hero_06", "hero_07", "hero_08"]
SCALE = 1.04
MOTIONS = {
    "stand_by": motions.stand(mounted=True),
    "move": motions.gallop(),
    "attack": motions.slash(),
    "martial_art": motions.martial_art(),
    "charm": motions.charm(),
}
# A hero who can be hired must have the slots that a mount dresses, and rides the plain horse until then.
ON_FOOT = {"Tarnwick"}
FOOT_SCALE = 1.45
FOOT_MOTIONS = {name: motions.dismounted(motion) for name, motion in MOTIONS.items()} | {
    "stand_by": motions.stand(),
    "move": motions.march(),
}


def _off_hand(calling, colour, skin):
    bare = [rod("M0 -9L1 1L10 3", colour, 8.5, 2.2), ball(11, 3, 5.4, skin)]
    return {
        "knight": bodies.heater_shield(colour, "tower-flag"),
        "lord": bodies.heater_shield(colour, "lion"),
        "raider": bodies.round_shield(colour),
        "ranger": bare,
        "sage": [
            bare[0],
            shape("M1 -7L15 -9L16 9L2 11Z", RED),
            star(8.5, 0, 4.4, GOLD, width=0.8),
            ball(6, 10, 4.6, skin),
        ],
    }[calling]


def _figure(hero, sheet):
    """The root bone and its motions, its parts drawn on `sheet`."""
    row, colour = (MEN | WOMEN | SPEAKERS)[hero.name]
    traits = dict(zip(COLUMNS, row.split()))
    name, outfit, skin = skeleton_of(hero.id), traits.pop("outfit"), SKINS[traits["skin"]]
    quiver, hose = hero.calling == "ranger" and bodies.quiver(), STEEL if outfit == "plate" else PARCHMENT
    weapon = bone("weapon", weapons.MELEE, bodies.HAND, -1)
    arm = bone(
        "arm",
        bodies.arm(sheet, f"{name}_arm", STEEL if outfit == "plate" else colour, skin),
        bodies.SHOULDER,
        -1,
        weapon._replace(children=[bone("trail", {"shown": weapons.TRAIL}, z=-1)]),
        bone("staff", weapons.STAFF, bodies.HAND, -2),
        bone("bow", weapons.BOW, (24, 0), -3, scale=1.15),
    )
    upper = [
        bone("cloak", bodies.cloak(sheet, name, RED if hero.calling == "lord" else tone(mix(*colour))), (-6, -27), -4),
        arm,
        bone("head", head(sheet, f"{name}_head", colour, **traits), bodies.NECK, 1),
        bone("shield", bodies.shield(sheet, name, _off_hand(hero.calling, colour, skin)), (-9, -11), 2),
        bone("gleam", {"shown": weapons.GLEAM}, (38, -92), 3),
    ]
    if hero.name in ON_FOOT:
        trunk = bodies.trunk(sheet, name, colour, outfit, quiver)
        hip = (0, -bodies.HIP_HEIGHT * FOOT_SCALE)
        return bone("trunk", trunk, hip, 0, *bodies.legs(sheet, name, hose), *upper, scale=FOOT_SCALE), FOOT_MOTIONS
    trunk = bodies.trunk(
        sheet, name, colour, outfit, [quiver, horses.saddle_cloth(tone(colour.dark))], bodies.riding_leg(hose)
    )
    return horses.hero_horse(bone("trunk", trunk, horses.SADDLE, 5, *upper, scale=1.08), SCALE), MOTIONS


for index, hero in enumerate([*HEROES, *LEGENDS]):
    skeleton(skeleton_of(hero.id), [_figure(hero, SHEETS[index // HEROES_A_SHEET])])
