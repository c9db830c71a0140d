"""Equipment comes in lines of six ranks with consecutive ids, so the next id is the same piece a rank better."""

from collections import namedtuple

from baker.api import table

from .items import Goods, common_keys

Line = namedtuple("Line", "type colour attributes description pieces")

WEAPON, HELM, ARMOUR, MOUNT = 1, 2, 3, 4
MELEE, RANGED = 1, 2

# By rank.
USE_LEVEL = (1, 5, 15, 30, 45, 60)
STRENGTHEN_LIMIT = (10, 15, 20, 30, 40, 50)
POWER = (1, 2, 3.5, 6, 9, 13)
CASH = (3, 15, 50, 160, 500, 1500)

# Each piece is a name, an icon and the look that it gives the hero: a weapon's picture or a horse's coat. A name
# has at most ten characters, which a cell shows whole.
LINES = {
    421001: Line(
        WEAPON,
        "RED",
        {"str": 10, "vit": 3},
        "A blade for close quarters.",
        [
            ("Shortsword", "gladius", "sword"),
            ("Broadsword", "broadsword", "sword"),
            ("Greatsword", "two-handed-sword", "sword"),
            ("Runeblade", "rune-sword", "runeblade"),
            ("Dawnedge", "shining-sword", "runeblade"),
            ("Oathblade", "winged-sword", "runeblade"),
        ],
    ),
    421011: Line(
        WEAPON,
        "JADE",
        {"int": 7, "str": 5},
        "Lets the hero attack from afar, with the force of intelligence.",
        [
            ("Ash Bow", "pocket-bow", "bow"),
            ("Yew Bow", "bow-arrow", "bow"),
            ("War Bow", "high-shot", "bow"),
            ("Twinstring", "double-shot", "greatbow"),
            ("Hawkfall", "heavy-arrow", "greatbow"),
            ("Skypiercer", "lightning-bow", "greatbow"),
        ],
    ),
    421021: Line(
        WEAPON,
        "PURPLE",
        {"int": 10, "spr": 300},
        "Lets the hero attack from afar and regain skill points sooner.",
        [
            ("Oak Staff", "bo", "staff"),
            ("Sage Staff", "wizard-staff", "staff"),
            ("Orb Staff", "orb-wand", "staff"),
            ("Moon Staff", "crescent-staff", "sceptre"),
            ("Star Rod", "crystal-wand", "sceptre"),
            ("Sunsceptre", "winged-scepter", "sceptre"),
        ],
    ),
    422001: Line(
        HELM,
        "BLUE",
        {"lead": 6, "def": 60},
        "Soldiers follow a helm that they can pick out in the press.",
        [
            ("Iron Cap", "light-helm", None),
            ("Barbute", "barbute", None),
            ("Visor Helm", "visored-helm", None),
            ("Crest Helm", "crested-helmet", None),
            ("Horn Helm", "horned-helm", None),
            ("War Crown", "crown", None),
        ],
    ),
    423001: Line(
        ARMOUR,
        "TEAL",
        {"vit": 6, "def": 120},
        "Turns a killing blow into a bruise.",
        [
            ("Gambeson", "leather-vest", None),
            ("Hide Coat", "leather-armor", None),
            ("Chain Mail", "chain-mail", None),
            ("Scale Mail", "scale-mail", None),
            ("Cuirass", "breastplate", None),
            ("King Plate", "chest-armor", None),
        ],
    ),
    424001: Line(
        MOUNT,
        "TIMBER",
        {"hp": 80, "spd": 10},
        "Carries the hero faster and takes some of the blows.",
        [
            ("Pack Pony", "donkey", 1),
            ("Dun Mare", "horse-head", 1),
            ("Courser", "cloaked-figure-on-horseback", 2),
            ("Destrier", "mounted-knight", 3),
            ("Moonmane", "unicorn", 5),
            ("Windborne", "pegasus", 5),
        ],
    ),
}
MELEE_SLOT, TRAIL_SLOT, BOW_SLOT, STAFF_SLOT = "r_wuqi_s_0", "r_wuqitou_0", "r_wuqi_l_0", "r_wuqi_f_0"
RANGED_LOOKS = {"bow": BOW_SLOT, "greatbow": BOW_SLOT, "staff": STAFF_SLOT, "sceptre": STAFF_SLOT}

# The leaders of the roaming armies carry these.
TROPHIES = {
    421130: ("Raid Pike", "barbed-spear", "spear"),
    421131: ("Bandit Axe", "battle-axe", "axe"),
    421132: ("Idol Mace", "spiked-mace", "mace"),
    421133: ("Glaive", "glaive", "glaive"),
    421134: ("Wolf Spear", "spear-hook", "spear"),
}
TROPHY_LINE = Line(WEAPON, "IRON", {"str": 8, "lead": 4}, "Taken from the leader of a roaming army.", None)

# A horse's parts, and the end of the name of each part's picture.
HORSE_PARTS = {
    "ma_tou_0": "00",
    "ma_jing_0": "01",
    "ma_shen_0": "02",
    "ma_weiba_0": "03",
    "ma_b_up_s_0": "04_01",
    "ma_b_up_x_0": "04_02",
    "ma_f_up_s_0": "05_01",
    "ma_f_up_x_0": "05_02",
    "ma_b_down_s_0": "06_01",
    "ma_b_down_x_0": "06_02",
    "ma_f_down_s_0": "07_01",
    "ma_f_down_x_0": "07_02",
}


def _skin(line, look):
    if line.type == WEAPON:
        ranged = look in RANGED_LOOKS
        return {
            MELEE_SLOT: "",
            TRAIL_SLOT: "" if ranged else "weapon_trail.png",
            BOW_SLOT: "",
            STAFF_SLOT: "",
            RANGED_LOOKS.get(look, MELEE_SLOT): f"weapon_{look}.png",
            "isRanged": RANGED if ranged else MELEE,
            "atkd": 260 if ranged else 40,
        }
    if line.type == MOUNT:
        return {part: f"h_{look:02}_{ending}.png" for part, ending in HORSE_PARTS.items()}
    return {}


def _piece(line, rank, name, icon, look):
    keys = {
        "usingLv": USE_LEVEL[rank - 1],
        "strengthenCount": STRENGTHEN_LIMIT[rank - 1],
        "equipmentType": line.type,
        "isDelete": rank < len(POWER),
        **_skin(line, look),
    }
    for attribute, base in line.attributes.items():
        keys[attribute] = round(base * POWER[rank - 1])
        # Regeneration is shown in hundreds, and speed would outrun the field if it grew like the rest.
        keys[attribute + "Step"] = {"spr": 100, "spd": 1}.get(attribute, max(1, round(keys[attribute] / 10)))
    return Goods(name, rank, icon, line.colour, CASH[rank - 1], line.description, keys)


EQUIPMENT = {
    **{
        first + rank - 1: _piece(line, rank, *piece)
        for first, line in LINES.items()
        for rank, piece in enumerate(line.pieces, 1)
    },
    **{number: _piece(TROPHY_LINE, 2, *piece) for number, piece in TROPHIES.items()},
}

table("EquipmentInfo", {number: common_keys(number, goods) for number, goods in EQUIPMENT.items()})
