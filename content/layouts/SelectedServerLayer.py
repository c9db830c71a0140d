from baker.layout import *

GRID = Box(246, 120, 450, 212)

# The code puts the zones in a row from (250, 340).
ui = Layout("SelectedServerLayer")
frame = ui.dialog("scale9SpriteBg", Box(56, 38, 688, 394))
ui.ribbon("sprTitleRibbon", frame)
ui.title("TitleBMF", frame, 24)
left = ui.inner("scale9SpriteLeft", Box(82, 120, 152, 272)).box
middle = left.centre[0]
ui.bitmap("CurrentLoginBMF", (middle, 370), 18)
ui.sprite("sprRealm", "city_4", (middle, 314))
ui.text("CurrentLoginNameLabel", (middle, 250), 20, bold=True)
ui.text("CurrentLoginStateLabel", (middle, 224), 17)
ui.sprite("sprDivider", "divider", (middle, 198), (130, 10))
ui.bitmap("LastLoginBMF", (middle, 174), 18)
ui.text("LastLoginNameLabel", (middle, 146), 17, MUTED)
ui.bitmap("AllowSelectedZoneBMF", (250, 380), 18, align="left")
ui.inner("scale9SpriteGrid", GRID)
ui.sprite("sprLeft", "arrow_up", (710, GRID.top - 18), 26, visible=False)
ui.sprite("sprRight", "arrow_down", (710, GRID.bottom + 18), 26)
ui.menu("menu")
ui.button("misBackMenuItem", (158, 86), "backBMF", "wood")
ui.button("misOKMenuItem", (611, 86), "OKBMF", size="large")

# A cell is stretched by the code, and its labels undo that.
UNSTRETCH = (1 / 1.0553, 1 / 0.6452)
ui = Layout("SelectedServerLayer", 1)
ui.slide_list(GRID, (210, 60))
ui.border("dynRectBorderTest", Box(0, 0, 199, 93))
ui.text("NameLabel", (72, 62), 19, align="left", bold=True, scale=UNSTRETCH)
ui.text("StateLabel", (72, 27), 15, align="left", scale=UNSTRETCH)
