"""The tutorial's steps on the hero screen and in the soldier assignment."""

from content.tutorial.steps import step

FRONT_CELL = ("HeroLayer", "misSoldierPhalanx23MenuItem")
ADD = ("SelectedSoldierLayer", "misbianruMenuItem")

# The roster is full of buttons, so only the first step speaks, ending on what to do; the others ring what to tap.
step(
    112,
    "A hero leads soldiers into battle, one troop in each cell of a formation.",
    "The soldier count in the city's top bar is every soldier you own, whether resting in the barracks or led by a hero.",
    "Click the ringed cell, which faces the enemy, and add soldiers to it. Then do the same for your other hero, and close the roster.",
    shows=[FRONT_CELL[1]],
)
step(113, at=FRONT_CELL, silent=True)
step(114, at=ADD, size=64, silent=True)
step(115, at=("HeroLayer", "misNextOneMenuItem"), silent=True)
step(116, at=FRONT_CELL, silent=True)
step(117, at=ADD, size=64, silent=True)
step(118, at=("HeroLayer", "misCloseMenuItem"), size=46, silent=True)
