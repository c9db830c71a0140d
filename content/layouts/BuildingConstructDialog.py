from baker.layout import *

CARDS = Box(85, 58, 630, 138)

ui = Layout("BuildingConstructDialog")
frame = ui.dialog("pBG", Box(32, 12, 736, 436))
stages = ui.inner("pBG2", Box(56, 208, 430, 204), parent=frame).box
details = ui.inner("pBG3", Box(494, 208, 250, 204), parent=frame).box
ui.inner("pBG4", Box(56, 54, 688, 146), parent=frame)
ui.ribbon("sprBGHead", frame, z=1)
ui.title("pBMFontTitle", frame, z=2)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
ui.text("pTtfHint", (400, 41), 15, MUTED)

ui.scroll_menu("pBuildingMenu", CARDS, columns=5, vertical=False)
ui.sprite("sprArrowLeft", "arrow_left", CARDS.at(0, 0.5, -14), size=26)
ui.sprite("sprArrowRight", "arrow_right", CARDS.at(1, 0.5, 14), size=26)
card = Box(0, 0, 118, 130)
ui.item("pMenuItemSprite", "u_01_29")
ui.sprite("sprBuildingIcon")
ui.sprite("pFrameBG", "city_card_frame", card)
ui.sprite("sprLock", "icon_lock", scale=1.3)
ui.bitmap("pBMFontLv", size=18)
ui.bitmap("pBMFontFull", size=22)
ui.nine_slice("pBuildingNameBG", "name_plate", Box(7, 3, 104, 24), z=2)
ui.text("pBuildingName", (59, 15), 16, bold=True)
ui.border("pBorder", card)

places = stages.inset(8).columns(3)
ui.sprite("sprBuildingIcon1")
ui.strings(**{f"buildingPosition{number}": cell.at(0.5, 0.5, -3, 12) for number, cell in enumerate(places, 1)})
ui.sprite("sprArrow1", "arrow_right", places[0].at(1, 0.07), size=22, z=10000)
ui.sprite("sprArrow2", "arrow_right", places[1].at(1, 0.07), size=22, z=10000)
for number, cell in enumerate(places, 1):
    ui.text(f"pTtfStage{number}", cell.at(0.5, 0.07), 17, VALUE, bold=True, z=1)
ui.text("pBuildingName1", (508, 376), 26, VALUE, align="left", bold=True)
ui.bitmap("pBMFontBuildingCost", (508, 236), 20, align="left")
ui.sprite("sprCionIcon", "icon_coin", (584, 236))
ui.text("pBuildingPrice", (604, 236), 22, VALUE, align="left", bold=True)
