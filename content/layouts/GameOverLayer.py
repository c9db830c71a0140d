from baker.layout import *
from content.art.shared.faces import Face

ui = Layout("GameOverLayer")
PANEL = Box(200, 130, 400, 216)
face = Face(PANEL, ribbon_width=320)
ui.nine_slice("scale9SpriteBg", face.declare("png/exit_dialog.png"), face.box)
well = ui.inner("scale9SpriteInside", PANEL.inset(24, 36, 76)).box
ui.title("TitleBMF", PANEL)
ui.text("tipLabel", well.inset(14, 4), 20)
ui.button("mitOK", (490, 175), "OKLabel", "red")
ui.button("mitBack", (310, 175), "CancelLabel", "wood")
