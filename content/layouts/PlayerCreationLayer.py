from baker.layout import *

CELL = 66

# The code puts the nickname's input at (170, 138).
ui = Layout("PlayerCreationLayer")
frame = ui.dialog("scale9SpriteBg", Box(62, 50, 676, 372))
ui.ribbon("sprTitleRibbon", frame)
ui.title("TitleBMF", frame, 24)

ui.inner("scale9SpriteLeft", Box(90, 78, 276, 306))
ui.sprite("sprRays", "rays", (232, 290), 190, opacity=110)
preview = ui.sprite("sprShowSprite", "u_05_08_01", (232, 290), 142)
ui.sprite("sprShowSpriteFrame", "portrait_preview_rim", preview)
ui.bitmap("NickNameBMF", (232, 192), 18)
ui.sprite("sprNickNameInput", "input_nickname", (232, 153))
ui.item("mitRandomButton", "name_dice", (334, 153))
ui.text("tipLabel", Box(100, 84, 256, 44), 15, MUTED)

well = ui.inner("scale9SpriteTop", Box(376, 186, 336, 152)).box
for item, label, icon, picture, x in [
    ("mitMale", "MaleBMF", "sprMaleIcon", "gender_male", 468),
    ("mitFemale", "FeMaleBMF", "sprFeMaleIcon", "gender_female", 620),
]:
    ui.tab(item, (x, well.top + 18), label, "wide")
    ui.sprite(icon, picture, (x - 46, well.top + 17))
ui.bitmap("PortraitBMF", (well.centre[0], 310), 18)
ui.slide_list(Box(396, 204, 296, 84), (CELL, CELL))
ui.strings(ios_scale=1)
ui.sprite("sprLeft", "arrow_left", (388, 246), 22, visible=False)
ui.sprite("sprRight", "arrow_right", (700, 246), 22)
# The code scales a portrait by 0.4857 on top of this.
ui.sprite("sprRole", "u_05_08_01", size=CELL / 0.4857)
ui.sprite("sprNormal", "portrait_rim")
ui.sprite("sprSelected", "portrait_rim_selected", visible=False)
ui.button("mitBeginGame", (well.centre[0], 128), "BeginGameBMF", size="wide")
