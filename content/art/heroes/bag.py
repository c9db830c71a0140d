"""The bag's empty cell and the pictures of the currencies that a list of gains shows."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import worded_tab
from content.art.shared.panels import ribbon

frames = Sheet("button_06")
words = Sheet("wenzi_01")

frames["bag_space"] = Picture(
    56, 56, group(icon("knapsack", 28, 28, 30, Tone("#4a5a70", "#2d3a4c"), width=0.6), opacity=0.6)
)

# The bag's tabs, which carry their words.
for key, word in (("all", "All"), ("props", "Items"), ("equipment", "Equipment"), ("treasure", "Treasures")):
    worded_tab(frames, f"bag_tab_{key}", word)

for name, shape, colour in (
    ("experience", "upgrade", JADE),
    ("coin", "two-coins", GOLD),
    ("food", "wheat", LEAF),
    ("prestige", "laurel-crown", PURPLE),
):
    words[f"prize_{name}"] = icon_plate(shape, colour)

# The ground on which the equipment screen shows a hero.
frames["hero_stage"] = Picture(
    196, 190, glow(98, 30, 80, GOLD.light, 0.25, ry=22), ellipse(98, 168, 70, 14, BLACK, stroke=None, opacity=0.35)
)

# What an equipment slot takes its touches on; its picture lies beneath.
frames["slot_area"] = Picture(56, 56, rect(0, 0, 56, 56, WHITE, stroke=None, opacity=0.01))

# The equipment screen's banner: its word between two breastplates on crossed swords.
frames["equipment_banner"] = ribbon(200, 40).plus(
    *(
        shape
        for x in (46, 154)
        for shape in (
            icon("crossed-swords", x, 20, 24, Tone("#f3e2b8", GOLD.dark), width=0.8),
            icon("breastplate", x, 21, 17, Tone(WHITE, "#f1d79a"), width=0.8),
        )
    ),
    text(100, 26, "Forge", 20),
)


# An equipment slot with the faint sign of what it takes.
for name, shape in (
    ("weapon", "broadsword"),
    ("helm", "visored-helm"),
    ("armour", "breastplate"),
    ("mount", "horse-head"),
):
    frames[f"slot_{name}"] = Picture(
        56,
        56,
        rect(1, 1, 54, 54, NIGHT, r=6, stroke="#4a5a70", width=1.2),
        group(icon(shape, 28, 28, 34, Tone("#5c6f88", "#3a4a60"), width=0.6), opacity=0.7),
    )
