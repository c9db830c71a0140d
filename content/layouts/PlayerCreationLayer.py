from baker.draw import group
from baker.layout import *
from content.art.shared.faces import Face, well_face
from content.art.shared.panels import RAYS

CELL = 66

# The code puts the nickname's input at (170, 138).
ui = Layout("PlayerCreationLayer")
PANEL = Box(62, 50, 676, 372)
PREVIEW = (232, 290)
# The panel carries the left well, the glow behind the preview and the input's caption.
face = Face(PANEL, ribbon_width=320)
face.well(Box(90, 78, 276, 306))
face.add(PREVIEW, group(RAYS.resized(190), opacity=110 / 255), (190, 190))
face.words((232, 192), "Your name")
ui.nine_slice("scale9SpriteBg", face.declare("png/creation_panel.png"), face.box)
ui.title("TitleBMF", PANEL, 24)

preview = ui.sprite("sprShowSprite", "u_05_08_01", PREVIEW, 142)
ui.sprite("sprShowSpriteFrame", "portrait_preview_rim", preview)
ui.sprite("sprNickNameInput", "input_nickname", (232, 153))
ui.item("mitRandomButton", "name_dice", (334, 153))
ui.text("tipLabel", Box(100, 84, 256, 44), 15, MUTED)

well = Box(376, 186, 336, 152)
portraits = well_face(well)
portraits.words((well.centre[0], 310), "Choose your likeness")
ui.nine_slice("scale9SpriteTop", portraits.declare("png/creation_portraits.png"), well)
for item, label, icon, picture, x in [
    ("mitMale", "MaleBMF", "sprMaleIcon", "gender_male", 468),
    ("mitFemale", "FeMaleBMF", "sprFeMaleIcon", "gender_female", 620),
]:
    ui.tab(item, (x, well.top + 18), label, "wide")
    # Over the tab, which the menu added after it holds.
    ui.sprite(icon, picture, (x - 46, well.top + 17), z=1)
ui.slide_list(Box(396, 204, 296, 84), (CELL, CELL))
ui.strings(ios_scale=1)
ui.sprite("sprLeft", "arrow_left", (388, 246), 22, visible=False)
ui.sprite("sprRight", "arrow_right", (700, 246), 22)
# The code scales a portrait by 0.4857 on top of this.
ui.sprite("sprRole", "u_05_08_01", size=CELL / 0.4857)
ui.sprite("sprNormal", "portrait_rim")
ui.sprite("sprSelected", "portrait_rim_selected", visible=False)
ui.button("mitBeginGame", (well.centre[0], 128), "BeginGameBMF", size="wide")
