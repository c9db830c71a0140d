from baker.layout import *

ui = Layout("GameOverLayer")
frame = ui.dialog("scale9SpriteBg", Box(200, 130, 400, 216))
well = ui.inner("scale9SpriteInside", frame.box.inset(24, 36, 76)).box
ui.ribbon("sprTitleRibbon", frame)
ui.title("TitleBMF", frame)
ui.text("tipLabel", well.inset(14, 4), 20)
ui.button("mitOK", (490, 175), "OKLabel", "red")
ui.button("mitBack", (310, 175), "CancelLabel", "wood")
