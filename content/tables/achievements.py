"""Achievements. Each group is a chain of steps with rising goals; an id is type x 100000 + group x 100 + step."""

from collections import namedtuple

from baker.api import shown, table

from .story import BATTLES

Group = namedtuple("Group", "name counter description targets reward")

ROAD, FIGHT = 1, 2
COIN, FOOD, GOLD, CASH, PRESTIGE = range(1, 6)
ARENA_RANK, BATTLE_FINISHED = 30, 35
NUMERALS = ("I", "II", "III", "IV", "V", "VI")

# A reward is (award id, amount) of the first step. Money grows with the square of the step, items stay the same.
GROUPS = {
    ROAD: [
        Group("Rising Lord", 2, "Reach level {}.", (1, 5, 10, 20, 40, 60), [(COIN, 1000), (FOOD, 1000)]),
        Group("Fellowship", 8, "Have {} heroes.", (2, 4, 6, 8), [(COIN, 1500), (434001, 1)]),
        Group("High Office", 3, "Reach grade {}.", (2, 5, 9, 14), [(CASH, 10), (GOLD, 100)]),
        Group("Veteran", 7, "Raise a hero to level {}.", (5, 15, 30, 50), [(COIN, 2000), (410006, 1)]),
        Group("Rare Talent", 4, "Blue heroes to recruit: {}.", (1, 3, 5), [(CASH, 15), (410007, 1)]),
        Group("Full Coffers", 11, "Hold {:,} coin.", (20000, 100000, 500000), [(GOLD, 100), (PRESTIGE, 30)]),
        Group("Good Company", 10, "Friends to make: {}.", (1, 5, 10), [(FOOD, 2000), (410001, 3)]),
        Group("Armourer", 14, "Pieces of green equipment to own: {}.", (1, 4, 8), [(COIN, 2000), (412005, 1)]),
        Group("Collector", 1, "Claim {} achievements.", (5, 15, 30), [(CASH, 20), (GOLD, 200)]),
    ],
    FIGHT: [
        Group("Campaigner", BATTLE_FINISHED, "Win every city of {}.", tuple(BATTLES), [(CASH, 10), (PRESTIGE, 40)]),
        Group("Victor", 24, "Fights to win: {}.", (1, 10, 50, 200), [(COIN, 1500), (PRESTIGE, 20)]),
        Group("Old Soldier", 23, "Take part in {} fights.", (5, 25, 100, 400), [(FOOD, 2000), (412004, 2)]),
        Group("Flawless", 31, "S grades to earn: {}.", (1, 5, 15, 30), [(GOLD, 100), (412001, 1)]),
        Group("Conqueror", 26, "Cities to occupy: {}.", (1, 5, 20), [(COIN, 3000), (PRESTIGE, 50)]),
        Group("Raider", 28, "Cities to plunder: {}.", (1, 10, 40), [(FOOD, 3000), (411001, 1)]),
        Group("Champion", ARENA_RANK, "Stand at arena rank {} or better.", (20, 10, 3, 1), [(CASH, 15), (GOLD, 150)]),
    ],
}


def _row(kind, group, step, target):
    goal = [ARENA_RANK, 1, ARENA_RANK, target] if group.counter == ARENA_RANK else [group.counter, target]
    return {
        "name": shown(f"{group.name} {NUMERALS[step - 1]}"),
        "type": kind,
        "description": shown(
            group.description.format(BATTLES[target].name if group.counter == BATTLE_FINISHED else target)
        ),
        "goal": goal,
        "award": [[award, amount * step * step if award <= PRESTIGE else amount] for award, amount in group.reward],
    }


table(
    "AchievementInfo",
    {
        kind * 100000 + (kind * 100 + number) * 100 + step: _row(kind, group, step, target)
        for kind, groups in GROUPS.items()
        for number, group in enumerate(groups, 1)
        for step, target in enumerate(group.targets, 1)
    },
)

table(
    "AchievementAwardInfo",
    {
        award: {"Name": shown(name)}
        for award, name in {COIN: "Coin", FOOD: "Food", GOLD: "Gold", CASH: "Cash", PRESTIGE: "Prestige"}.items()
    },
)
