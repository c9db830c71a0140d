from baker.layout import *

ui = Layout("TimeoutDialog")
frame = ui.dialog("sprBG", Box.around(SCREEN.centre, 400, 204)).box
# The code centres the well in the frame and raises it by the x of its position.
RISE = 26
ui.inner("sprBG2", Box.around((RISE, 0), 352, 104))
ui.text("pTtfTimeout", Box.around(frame.at(0.5, 0.5, dy=RISE), 324, 96), 20)
ui.menu("pMenu")
ui.button("menuItem1", frame.at(0.5, 0, dy=45), "pBMFontCancel")
