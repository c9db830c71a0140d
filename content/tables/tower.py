"""The hundred levels of the challenge tower."""

from baker.api import table

from .heroes import HEROES

STARTERS = (311001, 312001)  # a newcomer's first two heroes, whom no defender should look like
DEFENDERS = [hero.id for hero in HEROES if hero.id < 800000 and hero.id not in STARTERS]
CASH, SPIRIT = 1, 2  # the two extra rewards that are no items


def _defender(level):
    """Walks up the heroes from the commonest to the rarest, stepping back and forth so that neighbours differ."""
    return DEFENDERS[
        min((level - 1) * (len(DEFENDERS) - 3) // 99 + (level - 1) % 3 + 2 * (level == 100), len(DEFENDERS) - 1)
    ]


def _extras(level):
    if level % 20 == 0:
        return {CASH: level, SPIRIT: level, 421001 + level // 20: 1}
    if level % 10 == 0:
        return {CASH: level, 412002: 1, 431001: 1}
    if level % 5 == 0:
        return {SPIRIT: 10 + level // 2, 412001 if level < 30 else 412003: 1}
    return {0: 0}


# The tower's screen has room for three of the five ordinary rewards.
table(
    "SkyLevelInfo",
    {
        level: {
            "general_type": _defender(level),
            "general_level": min(level, 99),
            "soldier_num": 60 + 20 * level + level * level // 8,
            "award_coin": 400 + 200 * level if level % 2 else 0,
            "award_food": 0 if level % 2 else 400 + 200 * level,
            "award_exp": 0 if level % 5 == 0 else 15 + 5 * level + level * level // 2,
            "award_general_exp": 20 + 8 * level + level * level,
            "award_prestige": 10 * level if level % 5 == 0 else 0,
            "award_additional": list(_extras(level)),
            "award_additional_count": list(_extras(level).values()),
        }
        for level in range(1, 101)
    },
)
