from baker.layout import *
from content.art.shared.faces import RIBBON_RISE, Face

ui = Layout("MainGameLayer")

# The counters slide to the left until only their arrow shows beside the portrait.
counters = ui.nine_slice("sprPlayerInfoBG", "panel_wood", Box(87, 426, 496, 46), anchor=(0, 1))
ui.sprite("sprArrow", "arrow_left", (567, 449), size=22, parent=counters)
COUNTERS = [
    ("SoldierCount", "SoldierCount", "soldiers"),
    ("Provisions", "Provisions", "food"),
    ("Cion", "Coin", "coin"),
    ("Gold", "Gold", "gold"),
    ("Money", "Money", "cash"),
]
for cell, (icon, label, picture) in zip(Box(97, 426, 462, 46).columns(5), COUNTERS):
    ui.sprite(f"spr{icon}Icon", f"icon_{picture}", cell.at(0, 0.5, 13), size=26, parent=counters)
    ui.text(f"pTtf{label}", cell.at(0, 0.5, 29), 16, align="left", bold=True, parent=counters)
ui.sprite("sprTruceIcon", "u_01_174", (134, 384), parent=counters)
ui.bitmap("pBMFontTruceTime", (152, 384), 16, align="left", parent=counters)
ui.text("pTtfHelpInfo", (347, 412), 14)

PORTRAIT = (45, 434)
frame = ui.sprite("sprPlayerIconFrame", "city_portrait_frame", PORTRAIT)
ui.sprite("sprPlayerIcon", "u_05_00_01", PORTRAIT, size=72, parent=frame)
# The code moves the level's disc right by the frame's width, and the badge up by its height.
ui.sprite("sprPlayerLvBG", "city_level_disc", (-9, 14))
ui.sprite("sprVipIcon", None, (22, -7), scale=0.8)
ui.bitmap("pTtfLv", (77, 407), 16)
name = ui.nine_slice("sprNameBG", "name_plate", Box(2, 368, 100, 24))
ui.text("pTtfNickName", name, 15, bold=True, parent=name)
ui.strings(nickNameWidth=86)

ui.sprite("sprBG2", "city_corner", (800, 480), anchor=(1, 1))
# The round buttons carry their words under their faces.
ui.menu("menu")
ui.item("mitPlayer", "u_05_00_01", PORTRAIT, size=72)
ui.item("pShopMenuItemSprite", "city_shop", (800, 480), anchor=(1, 1))
ui.item("mitRecharge", "city_recharge", (693, 446))
ui.item("pPlayerStateMenuItemSprite", "city_states", (629, 446))
ui.item("mitArrowIn", "city_touch_area", (565, 449))
ui.item("mitArrowOut", "city_touch_area", (104, 449))
ui.item("mitChat", "city_chat", (36, 38))
ui.item("mitBuildingInfo", "city_names", (100, 38))
ui.item("mitFunction", "city_functions", (752, 50))
ui.item("mitInvitation", "city_invitation", (36, 108))
ui.item("pDailyRewardMenuItem", "city_salary", (36, 328))
ui.item("pMailMenuItem", "city_mail", (36, 260))
ui.item("mitDailyCash", "u_01_429", (764, 356))
ui.bitmap("pTtfFreeCashTime", (0, 9), 15, CAPTION_FONT)

# The code puts the first two buttons at (2, 174) and (2, 55).
ui.nine_slice("sprBuildingModeButtonBG", "blank", Box(708, 156, 88, 280))
ui.menu("pBuildingModeMenu")
ui.item("pConfirmMenuItem", "city_confirm", (2, 174), anchor=(0, 0))
ui.item("pCancelMenuItem", "city_cancel", (2, 55), anchor=(0, 0))
ui.item("pDestractMenuItem", "city_demolish", (-90, 55), anchor=(0, 0))
ui.item("pExitMenuItem", "city_done", (2, -148), anchor=(0, 0))

# What follows stands on the map, which is mostly seen at half its size.
UPGRADE_ITEM, FUNCTION_ITEM = (0, 72), (140, 72)
ui.sprite("sprFunctionMenuBG", "blank", anchor=(0, 0))
ui.menu("pFunctionMenu")
ui.item("pUpgradeMenuItem", "city_upgrade", UPGRADE_ITEM)
ui.item("pBuildingFunctionMenuItem", "city_garrison", FUNCTION_ITEM)
ui.bitmap("pBMFontName", (70, 170), 32)
ui.text("pTtfBuildingMessage", (64, -66), 30, align="right", bold=True)
ui.text("pTtfBuildingMessage2", (76, -66), 30, GOOD, align="left", bold=True)
ui.bitmap("pBMFTime", (70, -26), 32, WHITE_FONT)
ui.text("pTtfBuildingInfo", size=13, bold=True)
ui.sprite("sprFlag", "city_occupied")
ui.menu("pNpcMenu")
ui.item("pNpcMenuItemSprite", "u_01_403_00")
ui.constants(flagX=215, flagY=150, npcMenuItemPosX=70, npcMenuItemPosY=5)

# The two labels of a levy are children of its small picture.
ui.strings(LevyDialogPos=(346, 208))
ui.text("pLevyContent", (54, 82), 20, width=330)
ui.text("pLevyContent2", (36, 14), 26, VALUE, align="left", bold=True)
# The reminder's title, over the top edge of the message dialog.
ui.bitmap("useLabel", (400, 392), 24, z=1)

# The choice about a roaming army, around the middle of the screen.
ui = Layout("MainGameLayer", 1)
PANEL = Box.around((0, 0), 470, 290)
# The panel carries the title's ribbon. The code places the well and the title by the picture's height, which counts
# the ribbon's rise: their entries take it off.
face = Face(PANEL, ribbon_width=320)
frame = ui.nine_slice("sprBG", face.declare("png/army_choice_panel.png"), face.box)
ui.inner("sprBG2", Box.around((0, 32 - RIBBON_RISE / 2), 422, 156))
ui.bitmap("pBMFontTitle", (0, -RIBBON_RISE), 24, z=1)
ui.sprite("sprIcon", "u_01_182", (-136, 32), parent=frame)
ui.text("pTtfContent", (146, 66), 19, align="left", width=256)
ui.menu("pMenu", (0, 0))
ui.item("menuItem2", "close", (458, 278))
ui.button("sprBattleMenuItemSprite", (114, 54), "pBMFontBattle", "red", "large")
ui.button("sprLassoMenuItemSprite", (296, 54), "pBMFontLasso", "jade", "large")
ui.sprite("sprCashIcon", "icon_cash", (188, 26))
ui.text("pTtfLassoPrice", (30, 14), 18, VALUE, align="left", bold=True)
