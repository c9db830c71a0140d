from baker.layout import *
from content.art.shared.faces import Face, well_face

CARDS = Box(85, 58, 630, 138)

ui = Layout("BuildingConstructDialog")
PANEL = Box(32, 12, 736, 436)
STAGES = Box(56, 208, 430, 204)
places = STAGES.inset(8).columns(3)
# The panel carries the hint under the cards, the stages' well the level of each stage, the ribbon the title.
panel = Face(PANEL)
panel.words((400, 41), "Click a card to look at it, and again to place it.", 15, MUTED, None)
frame = ui.nine_slice("pBG", panel.declare("png/construction_panel.png"), PANEL)
stages = well_face(STAGES)
for cell, level in zip(places, (1, 15, 30)):
    stages.words(cell.at(0.5, 0.07), f"Level {level}", 17, VALUE, None)
ui.nine_slice("pBG2", stages.declare("png/construction_stages.png"), STAGES, parent=frame)
details = ui.inner("pBG3", Box(494, 208, 250, 204), parent=frame).box
ui.inner("pBG4", Box(56, 54, 688, 146), parent=frame)
ui.sprite("sprBGHead", Face.declare_ribbon("png/construction_title.png", "Build"), PANEL.at(0.5, 1, dy=-4), z=1)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)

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

ui.sprite("sprBuildingIcon1")
ui.strings(**{f"buildingPosition{number}": cell.at(0.5, 0.5, -3, 12) for number, cell in enumerate(places, 1)})
ui.sprite("sprArrow1", "arrow_right", places[0].at(1, 0.07), size=22, z=10000)
ui.sprite("sprArrow2", "arrow_right", places[1].at(1, 0.07), size=22, z=10000)
ui.text("pBuildingName1", (508, 376), 26, VALUE, align="left", bold=True)
ui.bitmap("pBMFontBuildingCost", (508, 236), 20, align="left")
ui.sprite("sprCionIcon", "icon_coin", (584, 236))
ui.text("pBuildingPrice", (604, 236), 22, VALUE, align="left", bold=True)
