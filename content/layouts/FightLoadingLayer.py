from baker.layout import *

ui = Layout("FightLoadingLayer.xml")
ui.sprite("sprBg", "backdrop", SCREEN, size=800)
ui.sprite("sprLeft", "march_wing", (190, 300), z=2)
ui.sprite("sprMiddle", "march_emblem", (400, 310), z=2)
ui.sprite("sprRight", "march_wing", (610, 300), z=2)
# The code moves the marker from x 141 to 591.
ui.bar("commonBarNode", (341, 110), 500, thick=True, percentage=0, z=2)
ui.sprite("sprAnimate", "u_01_129", (91, 150), z=3)
ui.sprite("sprLoading", "march_word", (640, 111), size=124, z=2)
for dot in range(1, 7):
    ui.sprite(f"sprLoading{dot}", "march_dot", (698 + 7 * dot, 106), size=7, z=2, visible=False)
