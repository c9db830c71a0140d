from baker.layout import *

CARDS = Box(124, 150, 336, 224)

ui = Layout("GlobalStateLayer")
frame = ui.dialog("pBG", Box(82, 88, 636, 332))
ui.inner("pBG2", Box(106, 136, 372, 248), parent=frame)
ui.inner("pBG3", Box(486, 136, 208, 248), parent=frame)
ui.nine_slice("pBG4", "panel_glass", Box(106, 106, 588, 26), parent=frame)
ui.ribbon("sprBGHead", frame, z=1)
ui.title("pBMFontTitle", frame, z=2)
ui.text("pTtfHint", (400, 119), 15, MUTED)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)

ui.scroll_menu("pStateMenu", CARDS, columns=4, rows=2, vertical=False, first=(166, 326))
ui.sprite("sprArrowLeft", "arrow_left", CARDS.at(0, 0.5, -8), size=20, visible=False)
ui.sprite("sprArrowRight", "arrow_right", CARDS.at(1, 0.5, 8), size=20)
ui.item("pMenuItem", "slot", scale=1.2)
ui.sprite("sprFrame", "item_frame", z=1)
ui.text("pTtfCardName", (27.5, -13), 12)
ui.border("pBorder", Box(0, 0, 60, 60), z=2)

ui.nine_slice("sprStateNameBG", "name_plate", Box(556, 326, 130, 30))
ui.text("pTtfStateName", (621, 341), 18, VALUE, bold=True)
ui.sprite("sprStateIcon", None, (521, 341))
