"""Consumable items and treasures. What an item does when used is the server's business."""

from collections import namedtuple

from baker.api import shown, table

from . import effects, skills

Goods = namedtuple("Goods", "name rank icon colour cash description extra", defaults=({},))

COIN_PER_CASH = 200
GOLD_PER_CASH = 10
STACK = 99

ITEMS = {
    410001: Goods(
        "Horn",
        2,
        "hunting-horn",
        "TIMBER",
        1,
        "Carries one chat message across every player's screen. It is used from the chat.",
    ),
    410002: Goods("Coin Purse", 1, "shiny-purse", "TIMBER", 10, "Holds 5,000 coin."),
    410003: Goods("Grain Sack", 1, "flour", "LEAF", 10, "Holds 5,000 food."),
    410004: Goods("Coin Chest", 3, "open-treasure-chest", "ORANGE", 80, "Holds 50,000 coin."),
    410005: Goods("Grain Cart", 3, "wheelbarrow", "LEAF", 80, "Holds 50,000 food."),
    410006: Goods("Spirit Jar", 2, "old-lantern", "TEAL", 80, "Holds 20 spirit, with which heroes train."),
    410007: Goods(
        "Soulstone", 4, "crystal-cluster", "PURPLE", 45, "Holds 5 pure spirit, with which heroes are promoted."
    ),
    411001: Goods(
        "Truce Flag",
        3,
        "flying-flag",
        "SKY",
        30,
        "Nobody can attack your city for 8 hours, or until you march out.",
        {"usingTime": 8 * 3600},
    ),
    411002: Goods(
        "Whetstone",
        2,
        "sword-smithing",
        "RED",
        15,
        f"Your hero has 10% more strength in the next {effects.BONUS_FIGHTS} fights.",
    ),
    411003: Goods(
        "Feast", 2, "meat", "ORANGE", 15, f"Your hero has 10% more vitality in the next {effects.BONUS_FIGHTS} fights."
    ),
    412001: Goods("Oak Chest", 2, "chest", "JADE", 20, "Holds one piece of green equipment."),
    412002: Goods("Iron Chest", 3, "locked-chest", "BLUE", 60, "Holds one piece of blue equipment."),
    412003: Goods("Book Bag", 3, "swap-bag", "PURPLE", 40, "Holds one skill book."),
    412004: Goods("Roll Call", 1, "scroll-unfurled", "RED", 5, "Calls 100 levies to your banner."),
    412005: Goods("Forge Kit", 4, "toolbox", "IRON", 60, "Holds 10 steel and a shiftstone."),
    412006: Goods("Helm Chest", 2, "open-chest", "BLUE", 0, "Holds 4,115 coin and an Iron Cap."),
}

# Never held: the salary panel shows their descriptions.
GIFTS = {
    **{400000 + day: Goods(f"Day {day} Gift", 1, "present", "JADE", 0, f"{10 * day} gold") for day in range(1, 6)},
    **{
        400005 + vip: Goods(f"VIP {vip} Gift", 1, "present", "PURPLE", 0, f"Inn cards: {vip}")
        for vip in effects.VIP_LEVELS
    },
}

ACTIVE_BOOK, PASSIVE_BOOK, TAVERN_CARD, ACADEMY_CARD = 1, 2, 3, 4
BOOK_CASH_BY_RANK = {1: 10, 2: 30, 3: 100, 4: 300, 5: 900}


def _book(skill):
    kind = PASSIVE_BOOK if skills.is_passive(skill) else ACTIVE_BOOK
    summary = skill.description if kind == PASSIVE_BOOK else f"{skill.kind} skill that costs {skill.cost} skill points."
    return Goods(
        skill.name,
        skill.rank,
        skill.icon,
        skill.colour,
        BOOK_CASH_BY_RANK[skill.rank],
        f"Teaches a hero {skill.name}. {summary}",
        {"treasureType": kind, "skillId": skill.id},
    )


# A book's id is 43 and the last four digits of its skill's, none of which ends in 001 or 002.
BOOKS = {430000 + skill.id % 10000: _book(skill) for skill in skills.SKILLS}

TREASURES = {
    430001: Goods(
        "Steel",
        3,
        "metal-bar",
        "IRON",
        5,
        "Won in the conquest of states, and used to refine equipment.",
        {"addLimit": 9999},
    ),
    431001: Goods(
        "Shiftstone", 4, "rune-stone", "TEAL", 30, "Moves the strengthening of one piece of equipment onto another."
    ),
    434001: Goods(
        "Inn Card",
        2,
        "beer-stein",
        "ORANGE",
        15,
        "A round on the house. Use it at the tavern to draw new heroes.",
        {"treasureType": TAVERN_CARD},
    ),
    434002: Goods(
        "Study Card",
        2,
        "bookshelf",
        "BLUE",
        15,
        "Opens the back shelves. Use it at the academy to see new books.",
        {"treasureType": ACADEMY_CARD},
    ),
}


def common_keys(number, goods, gold_key="buyByGold", cash_key="buyByMoney"):
    """The keys that items, treasures and equipment share."""
    return {
        "name": shown(goods.name),
        "icon": f"item_{number}.png",
        "rank": goods.rank,
        "buyByCoin": goods.cash * COIN_PER_CASH,
        gold_key: goods.cash * GOLD_PER_CASH,
        cash_key: goods.cash,
        "isDelete": True,
        "describe": shown(goods.description + "\n"),  # rich text is drawn up to its last line break
        "usingLv": 1,
        "addLimit": STACK,
        **goods.extra,
    }


table("ItemInfo", {number: common_keys(number, goods) for number, goods in (GIFTS | ITEMS).items()})
table(
    "TreasureInfo",
    {number: common_keys(number, goods, "buyBygold", "buyBymoney") for number, goods in (TREASURES | BOOKS).items()},
)
