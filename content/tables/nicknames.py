"""The parts of a random nickname: a stem and two syllables, together at most 8 letters."""

import random

from baker.api import table

STEMS = "Al Bel Bran Cal Cor Dar Dor El Fal Fen Gal Gar Hal Har Il Jor Kel Lor Mar Mer Nor Or Per Ran Sel Tal Tor Val Ver Wil Yor Zan".split()
SYLLABLES = {
    "MaleName1": "an ar ed en or ad em ov".split(),
    "MaleName2": "ic us on as ek im os eb".split(),
    "FemaleName1": "la ri ve mi li se ne da".split(),
    "FemaleName2": "na ra sa ya ta ni va ly".split(),
}

dice = random.Random(3)
table(
    "NickName",
    {
        f"{number:03}": {
            "FirstName": STEMS[number % len(STEMS)],
            **{key: dice.choice(parts) for key, parts in SYLLABLES.items()},
        }
        for number in range(224)
    },
)
