"""Three soldier types in four ranks. Spears beat horses, bows beat spears, horses beat bows."""

from collections import namedtuple

from baker.api import shown, table

SoldierType = namedtuple("SoldierType", "skeleton names hp atk reach speed beats price")

# Damage is rounded down at every step. With an attack below 40, or more than 60 defence in the first rank, the last
# soldiers of two phalanxes could not hurt each other and the fight would never end.
TYPES = {
    1: SoldierType(
        "infantry", ("Levy", "Spearman", "Pikeman", "Royal Guard"), hp=32, atk=40, reach=40, speed=130, beats=3, price=2
    ),
    2: SoldierType(
        "archer", ("Hunter", "Archer", "Longbow", "Royal Bow"), hp=21, atk=40, reach=260, speed=120, beats=1, price=3
    ),
    3: SoldierType(
        "cavalry", ("Scout", "Rider", "Lancer", "Royal Horse"), hp=32, atk=46, reach=40, speed=200, beats=2, price=4
    ),
}
RANGED_TYPE = 2
RANKS = (1, 2, 3, 4)
HP_GROWTH = (1, 1.35, 1.8, 2.4)
ATTACK_GROWTH = (1, 1.3, 1.65, 2.1)
DEFENCE = (40, 200, 400, 650)
PRICE_GROWTH = (1, 3, 7, 14)


def _rank(number, soldier, rank):
    price = soldier.price * PRICE_GROWTH[rank - 1]
    values = {
        "name": shown(soldier.names[rank - 1]),
        "soldierPicture": f"soldier_{number}{rank}.png",
        "phalanxAtkSkeletonId": f"{soldier.skeleton}_blue",
        "phalanxDefSkeletonId": f"{soldier.skeleton}_red",
        "hp": round(soldier.hp * HP_GROWTH[rank - 1]),
        "atk": round(soldier.atk * ATTACK_GROWTH[rank - 1]),
        "atkr": 2000,
        "atkd": soldier.reach,
        "def": DEFENCE[rank - 1],
        "spd": soldier.speed + 5 * (rank - 1),
        "restraintType": soldier.beats,
        "injure": 0,
        "purchasePrice": price,
        "medicalPrice": price // 2,
        "trainingPrice": price * 3 // 2,
        "isLongRangeAttack": number == RANGED_TYPE,
    }
    return {f"level_{rank}_{key}": value for key, value in values.items()}


table(
    "SoldierInfo",
    {
        number: {key: value for rank in RANKS for key, value in _rank(number, soldier, rank).items()}
        for number, soldier in TYPES.items()
    },
)
