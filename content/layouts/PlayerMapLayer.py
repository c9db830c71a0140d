"""Another player's city: his portrait at the top left, his defending hero at the right, the buttons along the bottom."""

from baker.layout import *

ui = Layout("PlayerMapLayer")

PORTRAIT = (45, 434)
frame = ui.sprite("sprPlayerIconFrame", "city_portrait_frame", PORTRAIT)
ui.sprite("sprPlayerIcon", "u_05_00_01", PORTRAIT, size=72, parent=frame)
# The code moves the level's disc right by the frame's width, and the badge up by its height.
ui.sprite("sprPlayerLvBG", "city_level_disc", (-9, 14))
ui.sprite("sprVipIcon", None, (22, -7), scale=0.8)
ui.bitmap("pBMFontPlayerLv", (77, 407), 16)
name = ui.nine_slice("sprNameBG", "name_plate", Box(2, 368, 100, 24))
ui.text("pTtfPlayerName", name, 15, bold=True)

# The defender's sheet.
SHEET = Box(588, 92, 206, 382)
ui.dialog("pBG", SHEET)
ui.bitmap("pBMFOntDefineHero", SHEET.at(0.5, 1, dy=-22), 20, CAPTION_FONT)
HERO = (SHEET.left + 50, SHEET.top - 86)
hero = ui.sprite("sprHeroIconFrame", "duel_frame_enemy", HERO, size=84)
ui.sprite("sprHeroIcon", "no_hero", HERO, parent=hero)
# The code puts the level at the frame's top left corner, from which it hangs a little inside the frame, clear of the sheet's
# border and title.
ui.bitmap("pBMFontHeroLv", (0, 0), 22, WHITE_FONT, align="left", anchor=(-0.15, 1.15))
plate = ui.nine_slice("sprHeroNameBG", "name_plate", Box(HERO[0] + 46, HERO[1] - 14, 104, 28))
ui.text("pTtfHeroName", plate, 16, bold=True)

VALUES = [
    ("Vit", "HeroVit"),
    ("Lead", "HeroLead"),
    ("Int", "HeroInt"),
    ("Str", "HeroStr"),
    ("SoldierCount", "SoldierCount"),
    ("CityDefine", "CityDefine"),
]
for row, (caption, value) in zip(Box(SHEET.left + 16, SHEET.bottom + 98, SHEET.width - 32, 150).rows(6), VALUES):
    ui.bitmap(f"pBMFont{caption}", row.at(0, 0.5), 18, align="left")
    ui.text(f"pTtf{value}", row.at(1, 0.5), 18, VALUE, align="right", bold=True)

# The two prices stand under their buttons.
DETECT, DESTROY = (SHEET.left + 52, SHEET.bottom + 70), (SHEET.right - 52, SHEET.bottom + 70)
for icon, label, (x, y) in (("sprCoinIcon1", "pTtfCoin", DETECT), ("sprCoinIcon", "pTtfDestroyCoin", DESTROY)):
    ui.sprite(icon, "icon_coin", (x - 22, y - 42), size=22)
    ui.text(label, (x - 8, y - 42), 17, VALUE, align="left", bold=True)

ui.menu("pMenu")
ui.item("menuItemback", "back", (46, 44))
ui.button("menuItemDetect", DETECT, "pBMFontDetect", "blue", "small")
ui.button("pDestroyCityDefenceMenuItem", DESTROY, "pBMFontDestroyCityDefence", "red", "small")
# These four carry their words.
for name, x in (("Attack", 176), ("Message", 314), ("AddFriend", 452), ("DeleteFriend", 452)):
    ui.item(f"menuItem{name}", f"visit_{name.lower()}_button", (x, 42))
