from baker.layout import *
from content.art.shared.faces import Face, face_over
from baker.palette import NIGHT
from content.art.shared.panels import trimmed

CARDS = Box(124, 150, 336, 224)

ui = Layout("GlobalStateLayer")
frame = ui.dialog("pBG", Box(82, 88, 636, 332))
ui.inner("pBG2", Box(106, 136, 372, 248), parent=frame)
ui.inner("pBG3", Box(486, 136, 208, 248), parent=frame)
# The glass strip carries the hint, the ribbon the title.
STRIP = Box(106, 106, 588, 26)
strip = face_over(STRIP, lambda size: trimmed(size, NIGHT, opacity=0.84))
strip.words((400, 119), "Click a boon to read about it. The bright ones are yours.", 15, MUTED, None)
ui.nine_slice("pBG4", strip.declare("png/boons_hint.png"), STRIP, parent=frame)
ui.sprite("sprBGHead", Face.declare_ribbon("png/boons_title.png", "Boons"), frame.box.at(0.5, 1, dy=-4), z=1)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)

ui.scroll_menu("pStateMenu", CARDS, columns=4, rows=2, vertical=False, first=(166, 326))
ui.sprite("sprArrowLeft", "arrow_left", CARDS.at(0, 0.5, -8), size=20, visible=False)
ui.sprite("sprArrowRight", "arrow_right", CARDS.at(1, 0.5, 8), size=20)
ui.item("pMenuItem", "slot", scale=1.2)
ui.sprite("sprFrame", "item_frame", z=1)
ui.border("pBorder", Box(0, 0, 60, 60), z=2)

ui.nine_slice("sprStateNameBG", "name_plate", Box(556, 326, 130, 30))
ui.text("pTtfStateName", (621, 341), 18, VALUE, bold=True)
ui.sprite("sprStateIcon", None, (521, 341))
