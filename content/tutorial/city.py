"""The tutorial's steps in the city, its function panel and its picker."""

from baker.layout import place
from content.layouts.BuildingConstructDialog import CARDS
from content.layouts.MainGameLayer import FUNCTION_ITEM, UPGRADE_ITEM
from content.tutorial.steps import step

MENU = ("MainGameLayer", "mitFunction")
ZOOM = 1.3
SCALE = 480 / 966


def in_building_menu(column, row, item):
    """Where an item over a building of three tiles is on the screen, with the map as the tutorial frames it."""
    x, y = (22 + column - row) * 42 + 57 + item[0], (44 - column - row) * 21 + 57 + item[1]
    return ZOOM * (180 + SCALE * (x - 966)), ZOOM * (130 + SCALE * (y - 525))


def below(point, distance):
    return point[0], point[1] - distance


def confirm_button():
    back, button = (place("MainGameLayer", name) for name in ("sprBuildingModeButtonBG", "pConfirmMenuItem"))
    return button.at(0.5, 0.5, back.left, back.bottom + 5)


def function(name):
    return "FunctionLayer", name


PALACE, MARKET, FARM, BARRACKS, TAVERN, HOSPITAL = 201000, 202000, 203000, 204000, 208000, 211000


def build(steps, card, spot, reason, name, kind, just_built):
    """`spot` is the tap that the game makes for the player; `kind` the building that it places, whose green picture
    her words speak of once it stands on its ground; `just_built` the building that her words look back on."""
    clear = (410, -92) if spot[0] < 400 and spot[1] < 200 else None
    step(steps[0], reason + " Open the menu, and choose Build.", at=MENU, shows=[just_built])
    step(steps[1], at=function("mitBuild"), silent=True)
    # The picker's own hint says how to take a card.
    step(steps[2], at=CARDS.columns(5)[card], silent=True)
    step(steps[3], f"Here is good ground for the {name}. Click it.", at=spot, guide=clear)
    step(steps[4], "Green means that it fits. Click Place.", at=confirm_button, arrow="left", guide=clear, shows=[kind])


step(
    1,
    "Welcome home, my liege! The Ash Regent holds the capital, and this small town is all we have left. Click to go on.",
    "But every realm began as a small town. Let me show you how to make it great.",
    shows=[PALACE],
)
step(2, "No building can rise above your palace, so we begin there. Click it.", at=(451, 256), size=64)
# The ring takes in the button's caption below it, and stays under the building's name above.
step(3, "Click Upgrade. We can afford it.", at=below(in_building_menu(10, 4, UPGRADE_ITEM), 9), size=100)
step(4, at=("ConfirmDialog", "pComfirmMenuItem"), size=104, silent=True)
build(
    (10, 11, 13, 14, 15),
    0,
    (322, 303),
    "Splendid! Building costs coin, and a market will earn it.",
    "market",
    MARKET,
    PALACE,
)
build(
    (30, 31, 32, 34, 35),
    1,
    (552, 200),
    "The coin will flow by itself now. An army needs food as well, so we need a farm.",
    "farm",
    FARM,
    MARKET,
)
build(
    (50, 51, 52, 54, 55),
    2,
    (461, 144),
    "No war is won without heroes, and heroes are found in taverns.",
    "tavern",
    TAVERN,
    FARM,
)
step(70, "Guests already! Click the tavern.", at=(537, 150))
step(
    71,
    "Who is looking for work? You hold an inn card, which draws better heroes: use it, and recruit the first hero it brings.",
    at=in_building_menu(15, 7, FUNCTION_ITEM),
    size=84,
)
build(
    (90, 91, 92, 94, 95),
    3,
    (183, 225),
    "A fine choice! Heroes need soldiers to lead, and soldiers come from barracks.",
    "barracks",
    BARRACKS,
    TAVERN,
)
step(
    110,
    "Some levies have already volunteered. Let us give them to your heroes. Open the menu, and choose Heroes.",
    at=MENU,
    shows=[BARRACKS],
)
step(111, at=function("mitHero"), silent=True)
step(
    140,
    "Riders bring bad news: the Regent's men are at the river crossing.",
    "Your army is ready. It is time to strike back!",
    shows=[PALACE],
)
step(141, "Open the menu, and choose Campaign: your road begins with its first battle.", at=MENU)
step(142, at=function("mitBattle"), silent=True)
step(160, "There is a little gold in the treasury, and the shop has wares that only gold can buy.", shows=[PALACE])
step(
    161,
    "Open the shop. Its gold shelf has a horn that makes your voice heard across the realm: buy it.",
    at=("MainGameLayer", "pShopMenuItemSprite"),
)
build(
    (170, 171, 172, 174, 175),
    4,
    (295, 106),
    "Battles leave wounded behind, and a hospital brings them back.",
    "hospital",
    HOSPITAL,
    PALACE,
)
step(
    180,
    "Other lords rule the lands around us. Some will be friends, and some have more than they can guard.",
    "One of them has grown rich and careless, with no truce to hide behind. Let us find his city on the world map and attack it.",
    shows=[HOSPITAL],
)
step(181, "Open the menu, and choose World.", at=MENU)
step(182, at=function("mitMap"), silent=True)
step(200, "Your deeds have not gone unnoticed. The chroniclers reward each one.", shows=[PALACE])
step(201, "Open the menu one last time, and choose Deeds.", at=MENU)
step(202, at=function("mitAchievement"), silent=True)
