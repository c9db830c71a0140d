"""What lasts on a fighter (additional effects), on a side (fight states) and on a player (player states)."""

from collections import namedtuple

from baker.api import shown, table

Effect = namedtuple("Effect", "attribute icon colour")
State = namedtuple("State", "name description icon colour effect value units sides", defaults=(0, 0, 0, 3))
Bonus = namedtuple("Bonus", "name icon colour description source")

ATTACK, ATTACK_RATE, REACH, SPEED, DEFENCE, DAMAGE_TAKEN, HP_MAX, DAMAGE_DEALT = range(1, 9)
OVER_TIME = 0
HERO, INFANTRY, ARCHERS, CAVALRY, EVERYONE = 1, 2, 4, 8, 15
DEFENDERS = 2

# Every effect is a group of its own, so none replaces another. Those from 101 on are the permanent ones.
BURNING, POISONED, CHILLED, SUNDERED, RALLIED, SHIELDED, SNARED = range(1, 8)
EFFECTS = {
    BURNING: Effect(OVER_TIME, "flame", "ORANGE"),
    POISONED: Effect(OVER_TIME, "drop", "LEAF"),
    CHILLED: Effect(SPEED, "frozen-block", "TEAL"),
    SUNDERED: Effect(DAMAGE_TAKEN, "cracked-shield", "PURPLE"),
    RALLIED: Effect(ATTACK, "biceps", "RED"),
    SHIELDED: Effect(DAMAGE_TAKEN, "magic-shield", "BLUE"),
    SNARED: Effect(ATTACK_RATE, "wolf-trap", "IRON"),
    101: Effect(DAMAGE_TAKEN, "shield", "IRON"),
    102: Effect(ATTACK, "spears", "RED"),
    103: Effect(REACH, "eye-target", "JADE"),
    104: Effect(SPEED, "boots", "TIMBER"),
    105: Effect(HP_MAX, "heart-plus", "ROSE"),
    106: Effect(DAMAGE_DEALT, "crown", "ORANGE"),
    111: Effect(ATTACK, "stone-wall", "IRON"),
    112: Effect(ATTACK, "tower-flag", "RED"),
}

# A passive skill starts the state of its own id.
PASSIVES = {
    511801: State("Iron Will", "The hero takes 15% less damage.", "shield", "IRON", 101, 15, HERO),
    511802: State("Spearwall", "Spearmen attack 15% harder.", "spears", "RED", 102, 15, INFANTRY),
    511803: State("Eagle Eye", "Archers shoot 30% further.", "eye-target", "JADE", 103, 30, ARCHERS),
    512804: State("Quickmarch", "The whole army moves 25% faster.", "boots", "TIMBER", 104, 25, EVERYONE),
    512805: State("Giantheart", "The hero has 40% more hit points.", "heart-plus", "ROSE", 105, 40, HERO),
    513806: State("Warlord", "The whole army deals 20% more damage.", "crown", "ORANGE", 106, 20, EVERYONE),
}

# A bonus that an item gives for a few fights. The server puts it into the hero's numbers; the fight only shows it.
BONUSES = {
    500001: Bonus("Keen Blades", "sword-smithing", "RED", "Your hero has 10% more strength.", "Whetstone"),
    500002: Bonus("Well Fed", "meat", "ORANGE", "Your hero has 10% more vitality.", "Feast"),
}
BONUS_FIGHTS = 5
CASH_FOR_VIP = {1: 60, 2: 300, 3: 1000, 4: 2000, 5: 5000, 6: 10000}
VIP_LEVELS = list(CASH_FOR_VIP)

# The value of the two defenders' states comes with the fight.
STATES = {
    111111: State(
        "City Walls",
        "The defenders attack harder behind strong walls.",
        "stone-wall",
        "IRON",
        111,
        0,
        EVERYONE,
        DEFENDERS,
    ),
    111112: State(
        "Home Ground",
        "The governor's strength spurs on the defenders.",
        "tower-flag",
        "RED",
        112,
        0,
        EVERYONE,
        DEFENDERS,
    ),
    511401: State("Reinforced", "Summoned troops are on the field.", "rally-the-troops", "BLUE"),
    511601: State("Trap Set", "A trap lies in wait.", "wolf-trap", "TIMBER"),
    **PASSIVES,
    **{state: State(bonus.name, bonus.description, bonus.icon, bonus.colour) for state, bonus in BONUSES.items()},
}

table(
    "AdditionalEffectInfo",
    {
        number: {
            "effectType": 2 if effect.attribute == OVER_TIME else 1,
            "attributeType": effect.attribute,
            "iconName": f"effect_{number}.png",
            "group": number,
        }
        for number, effect in EFFECTS.items()
    },
)

# The only table whose texts stand without quotes.
table(
    "FightGlobalStateInfo",
    {
        number: {
            "name": state.name,
            "describe": state.description,
            "icon": f"state_{number}.png",
            "stateType": 1 if state.effect else 2,
            "stateEffectSideType": state.sides,
            "stateEffectUnitType": state.units,
            "additionalEffectId": state.effect,
            "aeDamage": state.value,
        }
        for number, state in STATES.items()
    },
)


def _vip_favours(level):
    return f"Each day brings a gift, and {level} more of every free levy and free refresh."


def _player_state(number, name, held, not_held, limit=0, fight_state=0):
    return {
        "name": shown(name),
        "icon": f"bonus_{number}.png",
        "describe": shown(held + "\n"),
        "describe2": shown(not_held + "\n"),
        "limit": limit,
        "fightStateId": fight_state,
    }


table(
    "PlayerGlobalInfo",
    {
        **{
            number: _player_state(
                number,
                bonus.name,
                f"Fights left: @\n{bonus.description}",
                f"{bonus.description} Use a {bonus.source} from your bag to gain this.",
                BONUS_FIGHTS,
                number,
            )
            for number, bonus in BONUSES.items()
        },
        **{
            600000
            + level: _player_state(
                600000 + level,
                f"VIP {level}",
                f"Your standing. {_vip_favours(level)}",
                f"Reached by buying {CASH_FOR_VIP[level]:,} cash in all. {_vip_favours(level)}",
            )
            for level in VIP_LEVELS
        },
    },
)
