"""Grades and lottery cards of the result panels."""
from baker.api import Sheet
from baker.draw import *
from content.art.shared.icons import GEM

frames = Sheet("wenzi")
# The prizes are drawn by screens outside the fight too, which should not upload the fight's lettering for them.
prizes = Sheet("wenzi_01")

for letter, tone in (("S", GOLD), ("A", PURPLE), ("B", BLUE), ("C", JADE), ("D", IRON)):
    frames[f"result_grade_{letter}"] = Picture(
        92,
        92,
        glow(46, 44, 44, tone.light, 0.55),
        polygon([(28, 58), (20, 88), (33, 81), (40, 91), (46, 64)], cel(RED)),
        polygon([(64, 58), (72, 88), (59, 81), (52, 91), (46, 64)], cel(RED)),
        circle(46, 42, 33, cel(GOLD)),
        circle(46, 42, 26, tone),
        text(46, 55, letter, 42),
    )

for times, tone in ((1, SLATE), (2, JADE), (5, BLUE), (10, ORANGE)):
    frames[f"lottery_times_{times}"] = Picture(
        56,
        56,
        rect(1, 1, 54, 54, tone, r=7),
        glow(28, 24, 24, WHITE, 0.3),
        icon("two-coins", 28, 19, 28, GOLD),
        text(28, 49, f"×{times}", 22),
    )

frames["lottery_frame"] = Picture(56, 56, rect(0.8, 0.8, 54.4, 54.4, "none", r=7, stroke=GOLD.dark, width=1.5))
frames["lottery_marker"] = Picture(
    80,
    80,
    blur(3, rect(9, 9, 62, 62, "none", r=10, stroke=GOLD.light, width=8)),
    rect(9, 9, 62, 62, "none", r=10, stroke=WHITE, width=3.5),
)


prizes["prize_cash"] = plate(SLATE, 56).plus(glow(28, 28, 26, JADE.light, 0.4), group(GEM, at=(7, 7), scale=1.5))
prizes["prize_spirit"] = icon_plate("spark-spirit", PURPLE)
