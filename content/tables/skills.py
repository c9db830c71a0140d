"""The skills. The third digit of an id is its tier, and most are drawn by the visual effect of the same id."""

from collections import namedtuple

from baker.api import shown, table

from . import effects

Skill = namedtuple("Skill", "id name rank icon colour kind cost description rules")

STRIKE, HOMING, STRAIGHT, AURA, AREA, SUMMON, TRAP = range(1, 8)
SELF, ENEMY_HERO, PICKED_ENEMY, PICKED_POINT, FREE_GROUND, ANY_ENEMY = 1, 3, 4, 5, 6, 8
OWN_SIDE, OTHER_SIDE = 2, 4
AT_TARGET, AT_CASTER, AT_POINT, AT_OWN_REAR = 1, 2, 3, 4
MARTIAL_ART, CHARM = 1, 2
HIT_SPARK = 511307

_DEFAULTS = {
    "skillCateGory": 1,
    "skillTargetType": OTHER_SIDE,
    "skillActionType": CHARM,
    "castSize": (1200, 900),
    "effectSize": (160, 80),
    "relativePosition": [(0, 0)],
    "startTime": [400],
    "duration": 1000,
    "targetCountMax": 1,
    "damageTimes": 1,
}


def _rules(skill_type, aim, place, **rest):
    return {"skillType": skill_type, "requiredTargetType": aim, "referencePositionType": place, **rest}


def strike(damage, blows, aim=ANY_ENEMY, reach=(700, 500), **rest):
    return _rules(
        STRIKE,
        aim,
        AT_TARGET,
        damage=damage,
        damageTimes=blows,
        damageInterval=200,
        castSize=reach,
        targetRelianceType=1,
        skillActionType=MARTIAL_ART,
        **rest,
    )


def missile(damage, aim=ANY_ENEMY, **rest):
    return _rules(HOMING, aim, AT_CASTER, damage=damage, speed=900, effectSize=(60, 60), **rest)


def wave(damage, height):
    return _rules(
        STRAIGHT,
        0,
        AT_CASTER,
        damage=damage,
        speed=700,
        canPenetrate=True,
        targetCountMax=10,
        castSize=(900, height),
        effectSize=(140, height),
        skillActionType=MARTIAL_ART,
    )


def aura(size, duration, side=OTHER_SIDE, **rest):
    return _rules(
        AURA,
        SELF,
        AT_TARGET,
        effectSize=size,
        duration=duration,
        skillTargetType=side,
        targetCountMax=10,
        targetRelianceType=1,
        **rest,
    )


def area(damage, size, duration, most, **rest):
    return _rules(
        AREA, PICKED_POINT, AT_POINT, damage=damage, effectSize=size, duration=duration, targetCountMax=most, **rest
    )


def summon(soldier_type, rank, count):
    return _rules(
        SUMMON,
        0,
        AT_OWN_REAR,
        soldierType=soldier_type,
        soldierRank=rank,
        soldierCount=count,
        skillTargetType=OWN_SIDE,
        skillAnimation=0,
    )


def trap(damage, aim, uses, **rest):
    return _rules(
        TRAP, aim, AT_POINT, damage=damage, effectSize=(160, 120), usageCountMax=uses, targetCountMax=uses, **rest
    )


def lasting(effect, seconds, value):
    return {"additionalEffectId": effect, "aeDuration": seconds * 1000, "aeInterval": 1000, "aeDamage": value}


def _passive(number, rank):
    state = effects.PASSIVES[number]
    rules = {"skillCateGory": 2, "fightGlobalStateId": number, "skillAnimation": 0}
    return Skill(number, state.name, rank, state.icon, state.colour, "Passive", 0, state.description, rules)


# The hero screens work out {formula} in a description; it may be strAtk*, intAtk* or int* and a number.
SKILLS = [
    Skill(
        511101,
        "Stonefang",
        1,
        "stone-spear",
        "TIMBER",
        "Area",
        25,
        "Rock bursts from the ground for {intAtk*4} damage to up to 3 enemies.",
        area("intAtk*4", (280, 200), 1010, 3),
    ),
    Skill(
        512102,
        "Earthmaw",
        3,
        "earth-spit",
        "TIMBER",
        "Area",
        35,
        "The earth bites up to 5 enemies for {intAtk*6} damage.",
        area("intAtk*6", (360, 260), 1110, 5),
    ),
    Skill(
        511107,
        "Ember Ring",
        2,
        "fire-ring",
        "ORANGE",
        "Aura",
        30,
        "Fire circles the hero for 6 seconds, dealing {intAtk*1.2} damage each second.",
        aura((360, 260), 6000, damage="intAtk*1.2", interval=1000),
    ),
    Skill(
        513109,
        "Sun Wheel",
        4,
        "fire-spell-cast",
        "RED",
        "Aura",
        45,
        "Three suns circle the hero for 8 seconds, dealing {intAtk*1.8} damage each second.",
        aura((400, 300), 8000, damage="intAtk*1.8", interval=1000),
    ),
    Skill(
        511110,
        "Spark Rain",
        2,
        "lightning-branches",
        "BLUE",
        "Area",
        30,
        "Lightning deals {intAtk*4.5} damage to up to 4 enemies.",
        area("intAtk*4.5", (320, 240), 1350, 4),
    ),
    Skill(
        512111,
        "Storm Call",
        4,
        "lightning-storm",
        "BLUE",
        "Area",
        40,
        "A storm deals {intAtk*6.5} damage to up to 6 enemies.",
        area("intAtk*6.5", (400, 300), 1550, 6),
    ),
    Skill(
        513112,
        "Skyfall",
        5,
        "heavy-lightning",
        "PURPLE",
        "Area",
        50,
        "The sky splits open and deals {intAtk*8} damage to every enemy beneath.",
        area("intAtk*8", (520, 420), 1750, 10),
    ),
    Skill(
        511113,
        "Ice Spires",
        3,
        "ice-spear",
        "TEAL",
        "Area",
        35,
        "Ice deals {intAtk*4} damage to up to 4 enemies and halves their speed for 8 seconds.",
        area("intAtk*4", (300, 240), 1800, 4, **lasting(effects.CHILLED, 8, "0-50")),
    ),
    Skill(
        512117,
        "Fire Wall",
        3,
        "fire-wave",
        "ORANGE",
        "Area",
        35,
        "A wall burns for 6 seconds. Enemies in it take {intAtk*1} damage each second and catch fire.",
        area("intAtk*1", (160, 360), 6000, 6, interval=1000, **lasting(effects.BURNING, 4, "int*0.4")),
    ),
    Skill(
        513124,
        "Starfall",
        5,
        "burning-meteor",
        "RED",
        "Area",
        55,
        "Stars fall for {intAtk*7} damage and leave their victims burning.",
        area("intAtk*7", (460, 340), 1400, 10, **lasting(effects.BURNING, 5, "int*0.5")),
    ),
    Skill(
        511408,
        "Arrow Rain",
        2,
        "arrow-cluster",
        "JADE",
        "Area",
        30,
        "Two volleys each deal {strAtk*2.2} damage to up to 4 enemies.",
        area("strAtk*2.2", (300, 220), 1600, 4, damageTimes=2, damageInterval=700),
    ),
    Skill(
        511201,
        "Flurry",
        1,
        "quick-slash",
        "IRON",
        "Strike",
        20,
        "Three quick blows of {strAtk*2} damage to a nearby enemy.",
        strike("strAtk*2", 3),
    ),
    Skill(
        512202,
        "Bladestorm",
        3,
        "sword-spin",
        "TEAL",
        "Strike",
        30,
        "Five blows of {strAtk*2} damage to an enemy of your choice.",
        strike("strAtk*2", 5, PICKED_ENEMY),
    ),
    Skill(
        513203,
        "Lionheart",
        5,
        "claw-slashes",
        "ORANGE",
        "Strike",
        45,
        "Five crushing blows of {strAtk*3} damage to the enemy hero.",
        strike("strAtk*3", 5, ENEMY_HERO, (1600, 1200)),
    ),
    Skill(
        511219,
        "Cross Cut",
        1,
        "crossed-slashes",
        "RED",
        "Strike",
        20,
        "Two cuts of {strAtk*2.2} damage. The enemy takes more damage for 8 seconds.",
        strike("strAtk*2.2", 2, **lasting(effects.SUNDERED, 8, "0-10")),
    ),
    Skill(
        513221,
        "Rockslide",
        4,
        "serrated-slash",
        "PURPLE",
        "Strike",
        40,
        "Six cuts of {strAtk*2} damage. The enemy takes far more damage for 10 seconds.",
        strike("strAtk*2", 6, duration=1500, **lasting(effects.SUNDERED, 10, "0-20")),
    ),
    Skill(
        511207,
        "Crescent",
        2,
        "crescent-blade",
        "SKY",
        "Wave",
        25,
        "A wave of steel flies ahead and deals {strAtk*4} damage to all in its path.",
        wave("strAtk*4", 120),
    ),
    Skill(
        513209,
        "Ash Tide",
        5,
        "wave-strike",
        "RED",
        "Wave",
        45,
        "A great wave flies ahead and deals {strAtk*9} damage to all in its path.",
        wave("strAtk*9", 240),
    ),
    Skill(
        511301,
        "Firebolt",
        1,
        "fireball",
        "ORANGE",
        "Missile",
        20,
        "A bolt hunts down a distant enemy for {intAtk*7} damage.",
        missile("intAtk*7"),
    ),
    Skill(
        511304,
        "Venom Dart",
        2,
        "chemical-arrow",
        "LEAF",
        "Missile",
        25,
        "A dart deals {intAtk*3} damage, then {int*0.7} each second for 8 seconds.",
        missile("intAtk*3", PICKED_ENEMY, **lasting(effects.POISONED, 8, "int*0.7")),
    ),
    Skill(
        511401,
        "Levy Horn",
        2,
        "pikeman",
        "BLUE",
        "Summon",
        40,
        "Spearmen join from the rear, the more the greater the hero's leadership.",
        summon(1, 1, "lead*0.8"),
    ),
    Skill(
        512402,
        "Rider Horn",
        4,
        "cavalry",
        "BLUE",
        "Summon",
        50,
        "Lancers join from the rear, the more the greater the hero's leadership.",
        summon(3, 3, "lead*0.6"),
    ),
    Skill(
        511504,
        "War Cry",
        1,
        "shouting",
        "RED",
        "Blessing",
        25,
        "Allies near the hero attack 30% harder for 12 seconds.",
        aura((800, 560), 1400, OWN_SIDE, **lasting(effects.RALLIED, 12, "30")),
    ),
    Skill(
        511601,
        "Spike Pit",
        2,
        "spiky-pit",
        "TIMBER",
        "Trap",
        25,
        "Stakes deal {strAtk*5} damage to the next 3 enemies who step on them.",
        trap("strAtk*5", PICKED_POINT, 3),
    ),
    Skill(
        512605,
        "Iron Jaws",
        3,
        "mantrap",
        "IRON",
        "Trap",
        30,
        "Laid on free ground, they deal {strAtk*6} damage to 4 enemies and slow their blows.",
        trap("strAtk*6", FREE_GROUND, 4, **lasting(effects.SNARED, 10, "0-40")),
    ),
    Skill(
        511701,
        "Bulwark",
        2,
        "shield-reflect",
        "SKY",
        "Blessing",
        25,
        "Allies near the hero take less damage for 12 seconds.",
        aura((640, 480), 1280, OWN_SIDE, **lasting(effects.SHIELDED, 12, "12")),
    ),
    Skill(
        512702,
        "Aegis",
        3,
        "magic-shield",
        "PURPLE",
        "Blessing",
        35,
        "Allies near the hero take far less damage for 15 seconds.",
        aura((800, 560), 1280, OWN_SIDE, **lasting(effects.SHIELDED, 15, "22")),
    ),
    Skill(
        511704,
        "Mending",
        2,
        "healing",
        "JADE",
        "Healing",
        30,
        "Heals the hero by {intAtk*2} hit points and nearby troops by half as many.",
        aura((640, 480), 1000, OWN_SIDE, damage="0-intAtk*2"),
    ),
    Skill(
        513706,
        "Dawn Hymn",
        4,
        "health-increase",
        "ROSE",
        "Healing",
        45,
        "Heals the hero by {intAtk*4} hit points and nearby troops by half as many.",
        aura((900, 640), 1200, OWN_SIDE, damage="0-intAtk*4"),
    ),
    _passive(511801, 1),
    _passive(511802, 2),
    _passive(511803, 2),
    _passive(512804, 3),
    _passive(512805, 4),
    _passive(513806, 5),
]


def is_passive(skill):
    return skill.id in effects.PASSIVES


def _row(skill):
    rules = {**_DEFAULTS, "skillAnimation": skill.id, **skill.rules}
    rules.setdefault("interval", rules["duration"])  # a region whose interval is its duration acts once
    if "damage" in rules and rules["skillTargetType"] == OTHER_SIDE:
        rules |= {"attackedAnimation": HIT_SPARK, "attackedTime": 300, "attackedOffset": 30}
    return {
        "name": shown(skill.name),
        "icon": f"skill_{skill.id}.png",
        "nameImage": f"skill_name_{skill.id}.png",
        # A formula runs up to the next character of several bytes, hence the no-break space.
        "describe": shown(skill.description.replace("{", "").replace("} ", "\u00a0")),
        "effectDescribe": shown(skill.kind),
        "skillRank": skill.rank,
        "spCost": skill.cost,
        "skillEffectType": ("damage" in rules) + 2 * ("additionalEffectId" in rules),
        **rules,
    }


table("SkillInfo", {skill.id: _row(skill) for skill in SKILLS})
