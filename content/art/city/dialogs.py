"""The banners, card frames and small icons of the building dialogs."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import tab
from content.art.shared.cards import hollow_frame
from content.art.shared.panels import ribbon, sunken, trimmed
from content.tables.buildings import KINDS

frames = Sheet("button_06")

EMBLEMS = {
    "barracks": "spears",
    "range": "bow-arrow",
    "stables": "horse-head",
    "training": "archery-target",
    "tavern": "beer-stein",
    "academy": "book-cover",
    "flag": "flying-flag",
    "hospital": "health-normal",
    "wall": "castle",
}


def banner(title, emblem):
    """The title ribbon with the building's emblem on either side of its name."""
    emblems = symmetric(180, icon(emblem, 72, 24, 26, GOLD, width=1.2))
    return ribbon(360, 56).plus(emblems, text(180, 33, title, 26, "#ffeeb8"))


for kind in KINDS.values():
    if kind.stem in EMBLEMS:
        title = "Garrison" if kind.stem == "wall" else kind.name
        picture = banner(title, EMBLEMS[kind.stem])
        # The army flag's dialog places its banner by the lower-left corner of the panel's whole top edge.
        frames[f"banner_{kind.stem}"] = (
            Picture(670, 56, group(picture, at=(155, 10))) if kind.stem == "flag" else picture
        )

# The hospital's tabs carry their words.
for ward, words in (("soldiers", "Soldiers"), ("heroes", "Heroes")):
    for look, selected in (("", False), ("_selected", True)):
        frames[f"hospital_tab_{ward}{look}"] = tab(112, 38, selected).plus(text(56, 25, words, 18))

frames["card_frame_small"] = hollow_frame(76, 7)
frames["card_well"] = sunken(90, NIGHT, r=8)
frames["card_well_small"] = sunken(76, NIGHT, r=7)
frames["nickname_plate"] = trimmed((140, 26), PARCHMENT, r=6)
frames["drill_row"] = Picture(322, 104)
for name, (emblem, tone) in {
    "strength": ("biceps", ORANGE),
    "intelligence": ("brain", SKY),
    "vitality": ("shield", JADE),
}.items():
    frames[f"recruit_{name}"] = Picture(28, 28, icon(emblem, 14, 14, 24, tone, width=1.2))
