"""The player's grades and the named number tables of the parameter file."""

from baker.api import shown, table, texts

from .buildings import LEVELS

GRADES = [
    "Commoner",
    "Freeholder",
    "Watchman",
    "Sergeant",
    "Ensign",
    "Captain",
    "Reeve",
    "Squire",
    "Knight",
    "Banneret",
    "Castellan",
    "Warden",
    "Thane",
    "Baron",
    "Viscount",
    "Count",
    "Margrave",
    "Marshal",
    "Duke",
    "Archduke",
    "Prince",
    "Viceroy",
    "King",
    "High King",
    "Emperor",
]


def prestige_to_reach(grade):
    return 50 * grade * (grade + 1)


texts("playerRank", {f"rank_{grade}": name for grade, name in enumerate(GRADES)})

table(
    "PrestigeGrowUpInfo",
    {grade: {"Name": shown(name), "NeedPrestige": prestige_to_reach(grade)} for grade, name in enumerate(GRADES)},
)

table(
    "Parameter",
    {
        "playerRankUpgradeExp": {grade: prestige_to_reach(grade + 1) for grade in range(len(GRADES) - 1)},
        "palaceUpgradeLimit": {grade: min(4 + 2 * grade, LEVELS[-1]) for grade in range(len(GRADES))},
        "coinLimitByPalaceLv": {level: 60000 + 35000 * level + 5000 * level * level for level in LEVELS},
        "provisionsLimitByPalaceLv": {level: 40000 + 18000 * level + 2000 * level * level for level in LEVELS},
        # Pure spirit for a promotion, by the hero's quality.
        "upgradeHeroGrowth": dict(enumerate((10, 20, 15, 60, 45, 150, 120, 400, 320, 1000, 1000))),
        # Strengthening costs the product of these three over 10,000: by use level / 10, by type and by rank.
        "equipmentLv": {bracket: 100 + 60 * bracket for bracket in range(11)},
        "weighing": {1: 120, 2: 80, 3: 100, 4: 100},
        "rank": {1: 100, 2: 130, 3: 170, 4: 220, 5: 280, 6: 350},
    },
)
