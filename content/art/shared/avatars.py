"""The sixteen player portraits (eight women, then eight men) and the two speakers of the first fight."""

from baker.api import Sheet
from baker.palette import *
from baker.portrait import GROUNDS, portrait

frames = Sheet("avatar_01")

AVATAR_SIZE = 90
COLUMNS = ("skin", "hair_colour", "hair", "headgear", "beard", "outfit", "mark", "mood")
WOMEN = [
    ("fair black long circlet none robe none smile", RED),
    ("pale blond braids winged none plate none calm", BLUE),
    ("tan red ponytail none none leather freckles smile", JADE),
    ("dark black buns none none robe none calm", ORANGE),
    ("pale white long hood none robe none calm", PURPLE),
    ("brown black bob headband none scale paint stern", TEAL),
    ("fair brown long crown none fur none smile", ROSE),
    ("tan brown braids plumed none plate scar stern", RED),
]
MEN = [
    ("fair brown short plumed none plate none calm", RED),
    ("tan black topknot none goatee robe none calm", BLUE),
    ("pale red wild horned full fur none fierce", JADE),
    ("dark black short turban full scale none smile", ORANGE),
    ("fair white long cap long robe wrinkles calm", PURPLE),
    ("tan blond wild headband stubble leather scar smile", TEAL),
    ("brown grey short crown full fur none stern", RED),
    ("fair black short hood moustache leather patch stern", JADE),
]


def _portrait(seed, female, row, colour, size=AVATAR_SIZE):
    traits = {"metal": STEEL, "ground": GROUNDS[seed * 2 % len(GROUNDS)], **dict(zip(COLUMNS, row.split()))}
    return portrait(seed, female, size, colour=colour, **traits)


for number, (row, colour) in enumerate(WOMEN + MEN):
    frames[f"u_05_{number:02}_01"] = _portrait(number, number < len(WOMEN), row, colour)

SPEAKERS = {
    "Tarnwick": ("tan grey short helmet full plate scar stern", BLUE),
    "Vellory": ("fair red long circlet none scale none smile", JADE),
}
Sheet("avatar")["speaker_tarnwick"] = _portrait(0, False, *SPEAKERS["Tarnwick"], 140)
Sheet("avatar")["speaker_vellory"] = _portrait(3, True, *SPEAKERS["Vellory"], 140)
