from baker.layout import *

ui = Layout("LoadingLayer")
ui.sprite("sprLoading", "loading_word", (380, 22))
for dot in range(1, 7):
    ui.sprite(f"sprLoading{dot}", "loading_dot", (422 + 9 * dot, 17), visible=False)

ui = Layout("LoadingLayer", 1)
ui.sprite("sprMiddle", "png/title.jpg", SCREEN, 800, z=-1)
ui.sprite("sprLeft", "loading_wing", (200, 75))
ui.sprite("sprRight", "loading_wing", (600, 75))
ui.bar("commonBarNode", (400, 50), 500, thick=True)
# It runs 500 points to the right.
ui.sprite("sprAnimate", "runner_0", (150, 60), anchor=(0.5, 0))
