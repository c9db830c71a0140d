"""The tutorial's steps on the hero screen and in the soldier assignment."""

from content.tutorial.steps import step

FRONT_CELL = ("HeroLayer", "misSoldierPhalanx23MenuItem")
ADD = ("SelectedSoldierLayer", "misbianruMenuItem")

step(113, "Tap this cell. It faces the enemy.", at=FRONT_CELL)
step(114, at=ADD, size=64)
step(115, at=("HeroLayer", "misNextOneMenuItem"))
step(116, at=FRONT_CELL)
step(117, at=ADD, size=64)
step(118, at=("HeroLayer", "misCloseMenuItem"), size=46)
