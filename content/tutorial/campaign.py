from baker.layout import place
from content.tables.campaign import route_of
from content.tutorial.steps import step

# On the card's picture, between its name and its "Conquered" line, with the ring's top below the name.
step(143, at=(238, 298), size=70, silent=True)
step(145)
# She stands low on the right: the first click opens the city's description, which reaches out to x 500 above y 220.
step(
    147,
    "Click the city, and keep clicking: hear what is said, then march on it.",
    at=route_of(10001)[0],
    size=100,
    guide=(410, 16),
)
# Her words name the hero who leads and the enemy's strength, his soldier count: the enemy's portrait has to give way.
step(151, shows=["MyHeroIconSprite", "MyHeroIconFrameSprite"])
START = ("PreFightingLayer", "misStartMenuItem")
# A little below the button's middle, so that the ring's top stays under the enemy's words above it.
step(152, at=lambda: place(*START).at(0.5, 0.5, 0, -3), size=96)
step(153, guide=(410, -92))
step(154, at=("CrossLevelLayer", "misBackMainCity"), guide=(310, -92))
PLUNDER = ("SelectHeroLayer", "pPlunderMenuItem")
# Below the button's middle and a little smaller, so that the ring stays under the longest of the enemy's taunts.
step(
    186,
    "Choose to plunder. This first raid is a drill: the steward lends you two hundred levies against his ten sentries.",
    at=lambda: place(*PLUNDER).at(0.5, 0.5, 0, -6),
    size=88,
    shows=["sprMyHeroIcon", "sprMyHeroIconFrame", "sprPrologueBG"],
)
