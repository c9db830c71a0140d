"""Short, soft sound effects."""

from baker.synth import *


@sound("Button", peak=0.3)
def button():
    return together(woodblock("A5"), (0.025, 0.5 * woodblock("D6")))


# Quiet, because the title plays it six times at once.
@sound("SlideButton", peak=0.1)
def slide_button():
    return together(0.4 * woodblock("D5"), (0.05, 0.6 * woodblock("G5")), (0.1, woodblock("A5")))


@sound("StartButton", peak=0.4)
def start_button():
    return together(0.8 * drum("D3"), play(bell, "D5 A5:2", 0.08))


@sound("SuccessButton", peak=0.4)
def success_button():
    return play(bell, "D5 F#5 A5 D6:3", 0.07)


@sound("BuildingUpgrade", peak=0.45)
def building_upgrade():
    return together(play(woodblock, "D4 D4 A4", 0.14), (0.42, 0.6 * play(bell, "A5 D6:3", 0.09)))


@sound("SoldierAttack", peak=0.22)
def soldier_attack():
    return together(rush(0.14, 1800, 0.04, 35), (0.04, 0.35 * steel("B5", 0.2)), (0.04, 0.5 * drum("A3", 0.15)))


@sound("HeroAttack", peak=0.35)
def hero_attack():
    return together(rush(0.2, 1200, 0.07, 25), (0.07, 0.45 * steel("F#5")), (0.07, 0.8 * drum("D3", 0.25)))


@sound("HeroRangeAttack", peak=0.28)
def hero_range_attack():
    return together(woodblock("G3", 0.15), (0.02, 0.7 * rush(0.28, 2800, 0.05, 16)))


@sound("HeroCastSkill", peak=0.4)
def hero_cast_skill():
    return in_a_hall(together(rush(0.6, 900, 0.25, 9), 0.4 * play(bell, "D5 F5 A5 C6 D6 A6", 0.05)), 0.5)


@sound("StartFight")
def start_fight():
    return in_a_hall(together(play(drum, "D2:2 D2:2 D2:4", 0.14), 0.5 * play(horn, "A3:2 A3 A3 D4+A4:5", 0.14)), 0.8)


@sound("WinFight")
def win_fight():
    fanfare = play(horn, "A3 D4 F#4 A4+F#4:2 F#4 D4+A4+D5:7", 0.14)
    return in_a_hall(together(0.5 * fanfare, (0.84, drum("D2")), (0.84, 0.3 * play(bell, "D6 F#6 A6:4", 0.09))))


@sound("LoseFight", peak=0.4)
def lose_fight():
    return in_a_hall(
        together(play(flute, "A4 G4 F4 E4 D4:3", 0.3), 0.5 * play(strings, "Bb2+F3:2 A2+E3:2 D3+A3:3", 0.3))
    )
