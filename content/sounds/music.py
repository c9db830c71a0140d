"""The two loops: sixteen bars of four beats each."""

from baker.synth import *

BEATS = 64


def _each_bar(progression, chords, pattern):
    """The pattern once a bar, filled with that bar's root, fifth, octave and tenth."""
    return " ".join(pattern.format(*chords[name].split()) for name in progression.split())


@sound("background_music", peak=0.35)
def city():
    beat = 60 / 80
    chords = {"D": "D3 A3 D4 F#4", "G": "G2 D3 G3 B3", "A": "A2 E3 A3 C#4", "Bm": "B2 F#3 B3 D4", "Em": "E3 B3 E4 G4"}
    progression = "D Bm G A  D Bm A D  G D Em Bm  G D A D"
    tune = """
        F#5:1.5 E5:.5 D5 A4 | B4 D5 F#5:2 | G5:1.5 F#5:.5 E5 D5 | E5:3 - |
        F#5:1.5 E5:.5 D5 A4 | B4 D5 F#5 A5 | E5:1.5 F#5:.5 E5 C#5 | D5:3 - |
        B5:1.5 A5:.5 G5 B5 | A5:2 F#5:2 | G5:1.5 F#5:.5 E5 G5 | F#5:3 - |
        D5 E5:.5 F#5:.5 G5 B5 | A5:1.5 F#5:.5 D5 F#5 | E5:2 A4 C#5 | D5:3 -"""
    ripple = _each_bar(progression, chords, "{0} {1} {2} {3} {2} {1} {3} {2}")
    pad = _each_bar(progression, chords, "{0}+{1}+{3}:4")
    band = together(0.42 * play(flute, tune, beat), 0.4 * play(harp, ripple, beat / 2), 0.09 * play(strings, pad, beat))
    return looped(in_a_hall(band, 2, 0.4), BEATS * beat)


@sound("fight_music", peak=0.38)
def fight():
    beat = 60 / 108
    chords = {
        "Dm": "D3 A3 D4 F4",
        "Bb": "Bb2 F3 Bb3 D4",
        "C": "C3 G3 C4 E4",
        "F": "F2 C3 F3 A3",
        "Gm": "G2 D3 G3 Bb3",
        "Am": "A2 E3 A3 C4",
    }
    progression = "Dm Dm Bb C  Dm F C Dm  Bb F Gm Dm  Bb C Am Dm"
    call = """
        D4:1.5 A4:.5 A4:2 | G4:.5 F4:.5 E4 D4:2 | F4:1.5 G4:.5 Bb4 A4 | G4:3 - |
        D4:1.5 A4:.5 A4:2 | C5 A4 F4 A4 | G4:1.5 F4:.5 E4 C4 | D4:3 -"""
    answer = """
        -:32 | D5:1.5 F5:.5 F5:2 | C5 F5 A5:2 | G5:1.5 F5:.5 D5 Bb4 | A4:3 - |
        Bb4 D5 F5 D5 | E5:1.5 G5:.5 G5:2 | A5 E5 C5 E5 | D5:3 -"""
    pulse = _each_bar(progression, chords, "{0} {0} {1} {0} {2} {0} {1} {2}")
    pad = _each_bar(progression, chords, "{1}+{2}+{3}:4")
    band = together(
        0.4 * play(horn, call, beat),
        0.42 * play(flute, answer, beat),
        0.32 * play(harp, pulse, beat / 2),
        0.09 * play(strings, pad, beat),
        0.55 * play(drum, "D2:1.5 D2:.5 A2 D2:.5 A2:.5 " * 16, beat),
    )
    return looped(in_a_hall(band, 1.4, 0.3), BEATS * beat)
