"""The tutorial's steps in the shop, on the world map and among the achievements."""

from content.layouts.achievements import FIRST_ROW
from content.tutorial.steps import step

# The shop is full of wares and their words, so its steps only ring what to tap; the step before them says what to buy.
step(162, at=("ShopLayer", "pGoldMenuItem"), size=84, silent=True)
step(163, at=("ShopLayer", "pBuyMenuItemSprite"), size=64, silent=True)
step(164, at=("BuyDialog", "pConfirmMenuItem"), size=100, silent=True)
step(165, at=("ShopLayer", "pCancelMenuItem"), silent=True)

# The world map is full of cities and their names, so its steps only ring what to tap; the city says what they are for.
step(183, at=("MapLayer", "pMenuItem"), size=96, silent=True)
step(184, at=("PlayerInfoDialog", "menuItemAttack"), size=76, silent=True)
step(188, at=("MapLayer", "mitBack"), silent=True)

step(203, at=(400, 145), size=56, guide=(422, -92), arrow="below")
step(204, at=("AchievementLayer", "misAchievementFightMenuItem"), size=76)
step(
    206,
    "Click a deed to see what it asks and what it pays.",
    at=FIRST_ROW.at(0.76, 0.5),
    size=56,
    guide=(410, -92),
)
step(
    207,
    "A gift beside a deed means that its reward is waiting. Once I have finished, choose the deed and claim it.",
    "I have taught you all I know. Build, gather heroes, and take back the throne of Tolvar!",
    guide=(410, -92),
    shows=["CompleteSprite"],
)
