"""The twelve kinds of building and their thirty levels."""

from collections import namedtuple

from baker.api import shown, table

Kind = namedtuple("Kind", "stem name size most player_level price sort description")

LEVELS = range(1, 31)
PALACE, MARKET, FARM, TAVERN, ACADEMY, ARMY_FLAG, HOSPITAL, WALL = (
    201000,
    202000,
    203000,
    208000,
    209000,
    210000,
    211000,
    212000,
)

# The five kinds that a new player builds come first in the picker. Sort 0 keeps a kind out of it.
KINDS = {
    PALACE: Kind(
        "palace",
        "Palace",
        3,
        1,
        1,
        1000,
        0,
        "The seat of your rule. No building can rise above its level, and the city grows with it.",
    ),
    MARKET: Kind(
        "market",
        "Market",
        2,
        6,
        1,
        300,
        1,
        "Traders pay their dues here. Each market brings in coin every five minutes.",
    ),
    FARM: Kind(
        "farm", "Farm", 2, 6, 1, 300, 2, "An army marches on its stomach. Each farm brings in food every five minutes."
    ),
    204000: Kind(
        "barracks",
        "Barracks",
        3,
        1,
        1,
        500,
        4,
        "Recruits spearmen, who stand firm against horses. Higher levels recruit better ranks.",
    ),
    205000: Kind(
        "range",
        "Archery",
        3,
        1,
        3,
        700,
        6,
        "Recruits archers, who cut down spearmen from afar. Higher levels recruit better ranks.",
    ),
    206000: Kind(
        "stables",
        "Stables",
        3,
        1,
        5,
        900,
        7,
        "Recruits riders, who run down archers. Higher levels recruit better ranks.",
    ),
    207000: Kind(
        "training",
        "Drill Yard",
        3,
        1,
        8,
        1000,
        9,
        "Trains your soldiers to the next rank. Higher levels train better ranks.",
    ),
    TAVERN: Kind(
        "tavern",
        "Tavern",
        3,
        1,
        1,
        600,
        3,
        "Wandering heroes stop here and can be hired. A larger tavern draws more of them.",
    ),
    ACADEMY: Kind(
        "academy",
        "Academy",
        3,
        1,
        4,
        800,
        8,
        "Sells the books from which heroes learn skills. A larger academy offers more of them.",
    ),
    ARMY_FLAG: Kind(
        "flag",
        "Army Flag",
        2,
        1,
        10,
        1200,
        10,
        "Heroes gather under the flag and set out together on an expedition for spoils.",
    ),
    HOSPITAL: Kind(
        "hospital",
        "Hospital",
        3,
        1,
        1,
        400,
        5,
        "Heals wounded heroes and soldiers. At higher levels the wounded can wait longer.",
    ),
    WALL: Kind("wall", "City Wall", 1, 1, 1, 800, 0, "Rings the city and shelters its garrison."),
}

# What moves over a kind's picture: the stem of its frames, their number, and where their lower-left corner goes.
OVERLAYS = {FARM: ("building_sails_", 8, (38, 72)), TAVERN: ("building_smoke_", 8, (103, 198))}


def picture_of(kind, level):
    """A kind has three looks: from level 1, from level 10 and from level 20."""
    return f"building_{kind.stem}_{min(level // 10, 2) + 1}.png"


def upgrade_price(kind, level):
    return round(kind.price * level**1.8 / 10) * 10


def _extras(building, level):
    if building in (MARKET, FARM):
        return {"profit": 100 + 60 * level + 4 * level * level, "profitTime": 300}
    if 204000 <= building <= 207000:
        return {"soldierLevel": 1 + sum(level >= step for step in (4, 12, 22))}
    if building in (TAVERN, ACADEMY):
        return {"cdTime": 1800 - 30 * (level - 1), "gridCount": min(3 + level // 4, 6)}
    if building == ARMY_FLAG:
        return {"cdTime": 1800 - 40 * (level - 1)}
    if building == HOSPITAL:
        return {"deathTime": 3600 * (5 + level)}
    return {}


table(
    "BuildingBaseInfo",
    {
        building: {
            "name": shown(kind.name),
            "size": kind.size,
            "buildingCount": kind.most,
            "isDemolishable": building not in (PALACE, WALL),
            "isEditable": building != WALL,
            "constructLv": kind.player_level,
            "constructMoney": upgrade_price(kind, 1),
            "describe": shown(kind.description + "\n"),
            "sort": kind.sort,
            **{f"buildingIcon_{place}": picture_of(kind, level) for place, level in enumerate((1, 15, 30), 1)},
        }
        for building, kind in KINDS.items()
    },
)

table(
    "BuildingInfo",
    {
        f"{building}_{level}": {
            "picture": picture_of(kind, level),
            "upgradeGoldRequired": upgrade_price(kind, level),
            **(dict(zip(("iconName", "count", "pos"), OVERLAYS[building])) if building in OVERLAYS else {"count": 0}),
            **_extras(building, level),
        }
        for building, kind in KINDS.items()
        for level in LEVELS
    },
)
