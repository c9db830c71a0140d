"""The king's hall and its three tabs: standing, territory and the record of famous heroes."""

from baker.layout import *

FRAME = Box(40, 14, 720, 414)
INSIDE = Box(60, 32, 680, 372)

ui = Layout("KingLayer")
frame = ui.dialog("scale9SpriteBg", FRAME)
# The tabs carry their words.
for x, name in ((150, "mitMessage"), (296, "mitTerritory"), (442, "mitHeroRecord")):
    ui.item(name, f"king_tab_{name.removeprefix('mit').lower()}", (x, FRAME.top + 15))
ui.close("mitBack", frame)

# The standing.
ui = Layout("KingInformationLayer")
UP = Box(INSIDE.left, 214, INSIDE.width, INSIDE.top - 214)
DOWN = Box(INSIDE.left, INSIDE.bottom, INSIDE.width, 174)
ui.inner("scale9SpriteUp", UP)
ui.inner("scale9SpriteDown", DOWN)
GRID = DOWN.inset(12, 12, 12)
ui.nine_slice("scale9SpriteDown_inside", "cell", GRID)

HEAD = (UP.left + 70, UP.top - 58)
ui.sprite("PlayerHeadSprite", "u_05_00_01", HEAD, size=76)
ui.sprite("PlayerHeadFrameSprite", "city_portrait_frame", HEAD, size=86)
name = ui.nine_slice("NameBgSprite", "name_plate", Box(UP.left + 14, UP.top - 132, 112, 26))
ui.text("labelName", name, 16, bold=True)

VIP = Box(UP.left + 136, UP.top - 84, 262, 70)
ui.nine_slice("scale9SpriteVipLevel", "panel_glass", VIP)
BADGES = (VIP.left + 36, VIP.top - 20), (VIP.right - 36, VIP.top - 20)
ui.bitmap("BuyBMF", (VIP.left + 12, VIP.top - 20), 16, align="left")
ui.sprite("CashSprite", "icon_cash", (VIP.left + 90, VIP.top - 20), size=22)
ui.sprite("VIPSprite1", "vip_1", BADGES[1])
for level in range(1, 7):
    ui.sprite(f"VIPLeftSprite{level}", f"vip_{level}", BADGES[0])
    if level < 6:
        ui.sprite(f"VIPRightSprite{level + 1}", f"vip_{level + 1}", BADGES[1])
BAR = (VIP.centre[0], VIP.bottom + 18)
ui.sprite("VipLevelBgSprite", "bar_back_200", BAR)
ui.bar("commonBarNodeVIP", BAR, 200, "gold", back=None, z=1)
ui.bitmap("VipNumLabel", BAR, 14, WHITE_FONT, z=2)

# Level and grade; experience and prestige each with its bar.
LEFT_X, RIGHT_X = VIP.left, VIP.right
ui.bitmap("LevelTextLabel", (LEFT_X, UP.top - 106), 17, align="left")
ui.text("LevelLabel", (LEFT_X + 62, UP.top - 106), 17, VALUE, align="left", bold=True)
ui.bitmap("RankTextLabel", (LEFT_X + 104, UP.top - 106), 17, align="left")
ui.text("RankLabel", (RIGHT_X, UP.top - 106), 17, VALUE, align="right", bold=True)
for caption, back, front, label, y, tone in (
    ("ExpTextLabel", "commonBarNodeExpBg", "commonBarNodeExp", "ExpLabel", UP.top - 134, "blue"),
    ("PrestigeTextLabel", "commonBarNodePrestigeBg", "commonBarNodePrestige", "PrestigeLabel", UP.top - 160, "red"),
):
    ui.bitmap(caption, (LEFT_X, y), 16, align="left")
    ui.bar(back, (RIGHT_X - 80, y), 160, tone, percentage=0)
    ui.bar(front, (RIGHT_X - 80, y), 160, tone, back=None, z=1)
    ui.text(label, (RIGHT_X - 80, y), 13, bold=True, z=2)

FACTS = Box(VIP.right + 22, UP.bottom + 10, UP.right - VIP.right - 36, UP.height - 20)
for row, name in zip(FACTS.rows(5), ("City", "HeroNum", "Spirit", "Fight", "CityDefence")):
    ui.bitmap(f"{name}TextLabel", row.at(0, 0.5), 17, align="left")
    ui.text(f"{name}Label", row.at(1, 0.5), 17, VALUE, align="right", bold=True)

CELL = (150, 36)
ui.slide_list(GRID.inset(4, 4, 4), CELL)
# The code puts the count at (68, 0) in the name's space, which this scale widens to fit the longest name.
ui.text("SoldierTypeLabel", size=10, align="left", valign="bottom", scale=1.5)
ui.text("SoldierNumLabel", size=10, color=VALUE, align="left", valign="bottom", bold=True)

# The territory.
ui = Layout("KingTerritoryLayer")
ui.inner("pBG2", INSIDE)
ui.sprite("sprIcon", "king_holdings", (INSIDE.left + 34, INSIDE.top - 30), size=46)
ui.bitmap("pBMFontOccupyCity", (INSIDE.left + 66, INSIDE.top - 30), 20, align="left")
ui.bitmap("pBMFontOccupyCount", (INSIDE.left + 250, INSIDE.top - 30), 20, WHITE_FONT, align="left")
ui.bitmap("pBMFontIncomeCity", (INSIDE.left + 330, INSIDE.top - 30), 18, align="left")
LIST = Box(INSIDE.left + 10, INSIDE.bottom + 12, INSIDE.width - 20, INSIDE.height - 80)
ui.scroll_menu("pTerritoryMenu", LIST, rows=3)
ui.sprite("sprArrowUp", "arrow_up", LIST.at(0.5, 1, dy=10), size=24, visible=False)
ui.sprite("sprArrowDown", "arrow_down", LIST.at(0.5, 0, dy=-6), size=24, visible=False)
ui.text("pTtfTip", LIST, 19, MUTED)

# A city's row, from its lower left corner.
ROW = Box(0, 0, LIST.width - 16, 92)
ui.item("pMenuItemSprite", "blank")
ui.nine_slice("pBG", "cell", ROW)
card = ui.sprite("sprBuildingFrameBG", "city_card_1", (48, 46), size=68)
ui.sprite("sprBuildingFrame", "city_card_frame", (48, 46), parent=card)
ui.sprite("sprBuildingIcon", "city_2", (48, 40), size=56)
ui.bitmap("pBMFontLv", (106, 66), 18, WHITE_FONT, align="left")
plate = ui.nine_slice("sprNameBG", "name_plate", Box(104, 20, 170, 28))
ui.text("pTtfName", plate, 16, bold=True)
ui.sprite("sprCoinIcon", "icon_coin", (330, 62), size=24)
ui.text("pTtfCoin", (348, 62), 18, GOOD, align="left", bold=True)
ui.sprite("sprProvisions", "icon_food", (330, 30), size=24)
ui.text("pTtfProvisions", (348, 30), 18, GOOD, align="left", bold=True)
ui.menu("pLiberateMenu", z=2)
ui.button("pLiberateMenuItem", (ROW.right - 80, 46), "pBMFont", "blue")

# The famous heroes.
ui = Layout("KingHeroRecordLayer")
LEFT = Box(INSIDE.left, INSIDE.bottom, 252, INSIDE.height)
RIGHT = Box(LEFT.right + 10, INSIDE.bottom, INSIDE.right - LEFT.right - 10, INSIDE.height)
ui.inner("scale9SpriteLeft", LEFT)
ui.nine_slice("scale9SpriteLeftInside", "cell", LEFT.inset(8, 22, 22))
ui.inner("scale9SpriteRight", RIGHT)
PORTRAIT = (RIGHT.left + 84, RIGHT.top - 82)
ui.sprite("MyHeroIconSprite1", "no_hero", PORTRAIT, size=120)
ui.sprite("MyHeroIconSprite2", "no_hero", PORTRAIT, size=120)
ui.sprite("MyHeroIconFrameSprite", "duel_frame_ours", PORTRAIT, size=128)
name = ui.nine_slice("NameBgSprite", "name_plate", Box(PORTRAIT[0] - 70, PORTRAIT[1] - 94, 140, 28))
ui.text("HeroNameLabel", name, 17, bold=True)
ui.sprite("ArrowUpSprite", "arrow_up", LEFT.at(0.5, 1, dy=-11), size=22)
ui.sprite("ArrowDownSprite", "arrow_up", LEFT.at(0.5, 0, dy=11), size=22)
FACTS = Box(PORTRAIT[0] + 84, RIGHT.top - 178, RIGHT.right - PORTRAIT[0] - 100, 164)
for row, (caption, value) in zip(
    FACTS.rows(6),
    (
        ("NickNameTextLabel", "NickNameNumLabel"),
        ("LifeTextLabel", "LifeNumLabel"),
        ("VitTextLabel", "VitNumLabel"),
        ("StrTextLabel", "StrNumLabel"),
        ("IntTextLabel", "IntNumLabel"),
        ("LeadTextLabel", "LeadNumLabel"),
    ),
):
    ui.bitmap(caption, row.at(0, 0.5), 16, align="left")
    ui.text(value, row.at(1, 0.5), 16, VALUE, align="right", bold=True)
ui.text("IntroduceLabel", Box(RIGHT.left + 18, RIGHT.bottom + 14, RIGHT.width - 36, 150), 17, PLAIN, "left", "top")

# A row of the list, in the row picture's own space before the code scales it down to 215 x 38.
ui = Layout("KingHeroRecordLayer", 1)
ui.slide_list(LEFT.inset(18, 30, 30), (215, 38))
ui.text("StrTextLabel", (22, 29), 24, MUTED, align="left", bold=True)
ui.text("NameTextLabel", (120, 29), 26, align="left", bold=True)
