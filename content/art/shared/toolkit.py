"""The stand-alone pictures of the widgets, and the sparks of the selection border."""

from baker.api import emit, picture
from baker.draw import *
from baker.sheets import property_list
from content.art.shared.bars import trough
from content.art.shared.buttons import COLOURS, button, round_button
from content.art.shared.panels import sunken, trimmed

SPOKES = 12

# Transparent on purpose: dialogs stretch it over themselves as a touch area.
picture("png/point.png", Picture(4, 4))

# The game turns it anticlockwise by one spoke at a time, so the brightest spoke leads that way.
spokes = [
    group(
        rod("M32 9V19", mix("#fff6c8", GOLD.dark, i / SPOKES), 4, 1.1),
        rotate=360 * i / SPOKES,
        about=(32, 32),
        opacity=1 - 0.065 * i,
    )
    for i in range(SPOKES)
]
picture("png/juhua.png", Picture(64, 64, circle(32, 32, 31, NIGHT.dark, stroke=None, opacity=0.6), spokes))

for side, turn in (("left", 270), ("right", 90)):
    step = round_button("M21 36.5L32 24.5L43 36.5", COLOURS["wood"], 18, turn)
    picture(f"button/{side}Button1.png", step)
    picture(f"button/{side}Button2.png", step.pressed())
picture("button/gundongkuang2.png", trough(334, 14))
picture("button/gundonganniu.png", button(200, 36, JADE).resized(100))
picture("button/guanka.png", sunken(90, NIGHT, r=8))
picture("button/selected3.png", Picture(90, 90, rect(2, 2, 86, 86, None, r=7, stroke=GOLD.light, width=4)))
picture("button/wenben2.png", trimmed((550, 54), PARCHMENT))

picture("png/spark.png", Picture(24, 24, glow(12, 12, 12, WHITE, 0.9), sparkle(12, 12, 11)))
SPARKS = {
    "texture": "png/spark.png",
    "maxParticles": 80,
    "emissionRate": 90,
    "life": 0.35,
    "lifeVariance": 0.08,
    "angleVariance": 180,
    "speed": 3,
    "speedVariance": 2,
    "startSize": 10,
    "sizeVariance": 2,
    "endSize": 4,
    "startColor": "#ffc850e0",
    "endColor": "#ff9a2000",
    "additive": True,
}
emit("plist/dynamic_rect_border.plist", property_list(SPARKS))
