"""The tutorial's steps in the tavern."""

from content.tutorial.steps import step

step(72, "You hold a tavern card, which draws better heroes. Tap Use card.", at=("TavernDialog", "pTreasureMenuItem"), size=104)
step(73, "One card buys one round for the house. Confirm!", at=("UsingTreasureDialog", "pConfirmMenuItem"), size=104)
step(74, "This one looks able, and the price is fair. Tap Recruit.", at=("TavernDialog", "pRecruitMenuItem"), size=104)
step(75, "A fine choice! New heroes drop in all day long. Close the tavern for now.", at=("TavernDialog", "pCancelMenuItem"), size=64)
