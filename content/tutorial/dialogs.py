"""The tutorial's steps in the tavern."""

from baker.layout import place
from content.tutorial.steps import step

# The tavern is full of buttons and words, so its steps only ring what to tap; the step before them says what is coming.
step(72, at=("TavernDialog", "pTreasureMenuItem"), size=84, silent=True)
step(73, at=("UsingTreasureDialog", "pConfirmMenuItem"), size=96, silent=True)
RECRUIT = ("TavernDialog", "pRecruitMenuItem")
# Below the button's middle, so that the ring takes in its caption and stays under the stat bar above it.
step(74, at=lambda: place(*RECRUIT).at(0.5, 0.5, 0, -5), size=84, silent=True)
step(75, at=("TavernDialog", "pCancelMenuItem"), size=64, silent=True)
