"""The bitmap fonts. The lettering is nearly white, so that the game can tint it."""

from baker.fonts import bitmap_font
from baker.palette import INK, WHITE, Tone

DIGITS = "0123456789+- "

bitmap_font("NewWord1", Tone("#fffbe6", "#ffd977"), INK)
bitmap_font("NewWord3", Tone(WHITE, "#eef0f2"), INK)
bitmap_font("NewButtonFont", Tone(WHITE, "#ffedc0"), INK)
bitmap_font("NewFont3", Tone("#fff27a", "#ff8a1e"), "#4a1406", DIGITS)  # skill damage
bitmap_font("NewFont4", Tone("#e4ffc4", "#4fdc52"), "#0e3314", DIGITS)  # healing
bitmap_font("NewFont5", Tone(WHITE, "#ffb3a0"), "#4a0e0a", DIGITS)  # ordinary damage
