"""The tutorial's steps in the shop, on the world map and among the achievements."""

from content.layouts.achievements import FIRST_ROW
from content.tutorial.steps import step

step(162, "Your gold is good on this shelf. Open it.", at=("ShopLayer", "pGoldMenuItem"), guide=(60, 0))
step(163, "A horn makes your voice heard across the realm. Buy it.", at=("ShopLayer", "pBuyMenuItemSprite"), guide=(60, 0))
step(164, at=("BuyDialog", "pConfirmMenuItem"), guide=(0, -40))
step(165, at=("ShopLayer", "pCancelMenuItem"), guide=(260, 0))

step(183, at=("MapLayer", "pMenuItem"), size=96, guide=(0, -64))
step(184, "He has no truce to hide behind. Attack!", at=("PlayerInfoDialog", "menuItemAttack"), guide=(0, -40))
step(188, "Well fought! Time to go home.", at=("MapLayer", "mitBack"), guide=(200, 0))

step(203, at=(400, 145), size=56, guide=(414, -80), arrow="below")
step(204, at=("AchievementLayer", "misAchievementFightMenuItem"), guide=(410, 0))
step(206, "Tap a deed to see what it asks and what it pays.", at=FIRST_ROW.at(0.76, 0.5), size=56, arrow="below", guide=(410, 0))
step(207, "A gift beside a deed means that its reward is waiting. Choose the deed and claim it.",
     "I have taught you all I know. Build, gather heroes, and take back the throne of Tolvar!")
