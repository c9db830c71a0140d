"""The bitmap fonts. The lettering is nearly white, so that the game can tint it."""

from baker.fonts import bitmap_font
from baker.palette import INK, WHITE, Tone

DIGITS = "0123456789+- "

bitmap_font("NewWord1", Tone("#fffbe6", "#ffd977"), INK)
bitmap_font("NewWord3", Tone(WHITE, "#eef0f2"), INK)
bitmap_font("NewButtonFont", Tone(WHITE, "#ffedc0"), INK)
# The numbers that rise from fighters: damage in gold, as large as they can be while a fighter's numbers, stacked one
# row of 32 apart, stay clear of each other.
RISING = 34
bitmap_font("NewFont3", Tone("#fff27a", "#ff8a1e"), "#4a1406", DIGITS, RISING)  # skill damage
bitmap_font("NewFont4", Tone("#e4ffc4", "#4fdc52"), "#0e3314", DIGITS, RISING)  # healing
bitmap_font("NewFont5", Tone("#fff6d2", "#e8b54a"), "#3b2410", DIGITS, RISING)  # ordinary damage
