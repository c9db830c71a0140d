from baker.layout import *

ui = Layout("ConfirmDialog")
# Its top leaves room for a title over the well.
frame = ui.dialog("pBG", Box(194, 112, 412, 278))
# Callers put a picture's lower-left corner near (230, 196).
well = ui.inner("pBG2", Box(218, 186, 364, 156), parent=frame).box
ui.bitmap("pBMFontTitle", frame.box.at(0.5, 1, dy=-24), 24, parent=frame, z=1)
ui.text("pTtfContent", well.inset(14, 4), 20, align="left")
ui.text("pTtfContent2", well.inset(14, 4), 20)
ui.menu("pMenu")
ui.button("pComfirmMenuItem", (490, 156), "pBMFontConfirm")
ui.button("pCancelMenuItem", (310, 156), "pBMFontCancel", "wood")
ui.button("pCancelMenuItem2", (400, 156))
