from baker.layout import *

# The code puts OK at x 375 when it is alone and at 499 otherwise. This anchor centres the first on the screen.
OK_ANCHOR = (0.5 - 25 / 124, 0.5)
CANCEL = (276, 145)

ui = Layout("CustomDialog")
ui.dialog("scale9SpriteBg", Box(186, 100, 428, 274))
well = ui.inner("scale9SpriteInside", Box(210, 176, 380, 174)).box
ui.text("labelMsg", well.inset(14, 4), 20)
ui.button("misOkMenuItem", (499, 145), "OKLabel", anchor=OK_ANCHOR)
ui.button("misBackMenuItem", CANCEL, "CancelLabel", "wood")

ui = Layout("CustomDialog", 1)
for name in ("okMenuItem", "backMenuItem"):
    ui.sprite(name)
    ui.sprite(name + "Selected", color="gray")
ui.strings(backPosition=CANCEL)
