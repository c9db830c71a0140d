"""The bag's empty cell and the pictures of the currencies that a list of gains shows."""

from baker.api import Sheet
from baker.draw import *

frames = Sheet("button_06")
words = Sheet("wenzi")

frames["bag_space"] = Picture(56, 56, group(icon("knapsack", 28, 28, 30, Tone("#4a5a70", "#2d3a4c"), width=0.6), opacity=0.6))

for name, shape, colour in (("experience", "upgrade", JADE), ("coin", "two-coins", GOLD), ("food", "wheat", LEAF),
                            ("prestige", "laurel-crown", PURPLE)):
    words[f"prize_{name}"] = icon_plate(shape, colour)
