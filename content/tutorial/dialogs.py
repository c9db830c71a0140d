"""The tutorial's steps in the tavern."""

from content.tutorial.steps import step

# The tavern is full of buttons and words, so its steps only ring what to tap; the step before them says what is coming.
step(72, at=("TavernDialog", "pTreasureMenuItem"), size=84, silent=True)
step(73, at=("UsingTreasureDialog", "pConfirmMenuItem"), size=96, silent=True)
step(74, at=("TavernDialog", "pRecruitMenuItem"), size=80, silent=True)
step(75, at=("TavernDialog", "pCancelMenuItem"), size=64, silent=True)
