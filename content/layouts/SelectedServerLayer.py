from baker.layout import *
from content.art.shared.cities import city
from content.art.shared.faces import Face, well_face
from content.art.shared.panels import DIVIDER

GRID = Box(246, 120, 450, 212)

# The code puts the zones in a row from (250, 340).
ui = Layout("SelectedServerLayer")
PANEL = Box(56, 38, 688, 394)
LEFT = Box(82, 120, 152, 272)
middle = LEFT.centre[0]
# The panel carries the ribbon and the grid's well; the left well, a realm and a divider.
face = Face(PANEL, ribbon_width=320)
face.well(GRID)
ui.nine_slice("scale9SpriteBg", face.declare("png/servers_panel.png"), face.box)
ui.title("TitleBMF", PANEL, 24)
choice = well_face(LEFT)
choice.add((middle, 314), city(4), (96, 88))
choice.add((middle, 198), DIVIDER.resized(130, 10), (130, 10))
ui.nine_slice("scale9SpriteLeft", choice.declare("png/servers_choice.png"), LEFT)
ui.bitmap("CurrentLoginBMF", (middle, 370), 18)
ui.text("CurrentLoginNameLabel", (middle, 250), 20, bold=True)
ui.text("CurrentLoginStateLabel", (middle, 224), 17)
ui.bitmap("LastLoginBMF", (middle, 174), 18)
ui.text("LastLoginNameLabel", (middle, 146), 17, MUTED)
ui.bitmap("AllowSelectedZoneBMF", (250, 380), 18, align="left")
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
