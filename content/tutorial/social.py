"""The tutorial's steps in the shop, on the world map and among the achievements."""

from content.layouts.achievements import FIRST_ROW
from content.tutorial.steps import step

step(162, "Your gold is good on this shelf. Open it.", at=("ShopLayer", "pGoldMenuItem"), size=84)
step(163, "A horn makes your voice heard across the realm. Buy it.", at=("ShopLayer", "pBuyMenuItemSprite"))
step(164, at=("BuyDialog", "pConfirmMenuItem"), size=72)
step(165, at=("ShopLayer", "pCancelMenuItem"))

step(183, at=("MapLayer", "pMenuItem"), size=96)
step(184, "He has no truce to hide behind. Attack!", at=("PlayerInfoDialog", "menuItemAttack"), size=76)
step(188, "That is enough fighting for one day. Time to go home.", at=("MapLayer", "mitBack"), guide=(410, -92))

step(203, at=(400, 145), size=56, guide=(422, -92), arrow="below")
step(204, at=("AchievementLayer", "misAchievementFightMenuItem"), size=76)
step(206, "Tap a deed to see what it asks and what it pays.", at=FIRST_ROW.at(0.76, 0.5), size=56, guide=(410, -92))
step(207, "A gift beside a deed means that its reward is waiting. Choose the deed and claim it.",
     "I have taught you all I know. Build, gather heroes, and take back the throne of Tolvar!", guide=(410, -92))
