"""The portraits of the heroes and the soldiers. A hero's ground has the colour of the rarity."""

from baker.api import Sheet
from baker.draw import *
from baker.portrait import portrait
from content.tables import heroes, soldiers

frames = Sheet("avatar")

COLUMNS = ("skin", "hair_colour", "hair", "headgear", "beard", "outfit", "mark", "mood")
GROUND_BY_RARITY = {
    1: Tone("#a9b4bf", "#46505e"),
    2: Tone("#8fbf9a", "#2b5647"),
    3: SKY,
    4: Tone("#b49ad0", "#43305f"),
    5: Tone("#f0b860", "#8a4420"),
}

MEN = {
    "Brann": ("fair brown short helmet moustache scale none stern", BLUE),
    "Maro": ("tan blond short straw stubble leather none calm", LEAF),
    "Pell": ("pale red wild none none robe freckles smile", TEAL),
    "Hodric": ("brown black short cap moustache leather none smile", RED),
    "Kestrin": ("tan brown long hood stubble leather none calm", JADE),
    "Oswin": ("fair white short cap long robe wrinkles calm", BLUE),
    "Torvek": ("tan red bald horned full fur scar fierce", TIMBER),
    "Aldous": ("fair grey short plumed moustache scale none smile", ORANGE),
    "Garrow": ("dark grey short helmet full plate wrinkles stern", IRON),
    "Nahir": ("brown black short turban goatee leather none calm", SAND),
    "Emeric": ("fair brown topknot none goatee robe none calm", ORANGE),
    "Calder": ("pale white wild circlet full robe scar fierce", BLUE),
    "Borgrim": ("dark black bald none full fur paint fierce", RED),
    "Aurel": ("tan blond long circlet full plate none stern", RED),
    "Morvane": ("pale black long crown goatee plate scar fierce", SLATE),
    "Grask": ("fair black wild headband stubble leather patch fierce", RED),
    "Fenn": ("pale blond short helmet stubble scale scar stern", SLATE),
    "Zorath": ("tan grey bald hood long robe paint fierce", PURPLE),
    "Khazan": ("tan black topknot none moustache fur none smile", TEAL),
    # The campaign's captains
    "Wulfram": ("pale grey short cap full leather wrinkles stern", SLATE),
    "Odo": ("brown brown wild straw full leather scar fierce", TIMBER),
    "Fennick": ("fair grey wild hood goatee robe patch smile", PURPLE),
    "Haske": ("tan grey short helmet moustache scale scar stern", IRON),
    "Corwin": ("pale black long hood full leather paint calm", SLATE),
    "Gorrum": ("dark brown bald horned full fur scar fierce", RED),
    "Ansel": ("pale brown short plumed goatee plate none stern", PURPLE),
    "Jarek": ("dark brown short turban stubble leather scar fierce", RED),
    "Ignatius": ("pale red bald none long robe paint fierce", ORANGE),
    "Bertram": ("fair brown short helmet full plate patch stern", IRON),
    "Skarn": ("tan grey bald headband stubble fur paint fierce", SLATE),
    "Varrus": ("dark white wild circlet goatee robe scar fierce", PURPLE),
    "Caddoc": ("fair black long crown full plate scar stern", SLATE),
    # The computer players' own
    "Tobin": ("fair brown short cap stubble leather freckles calm", SAND),
    "Rorik": ("tan black wild helmet full fur scar stern", TIMBER),
    "Gunnar": ("pale red bald horned full fur paint fierce", RED),
    "Berold": ("brown grey short helmet moustache plate wrinkles stern", IRON),
    "Halgrim": ("dark black short headband goatee scale scar stern", SLATE),
    # The tutorial's drill
    "Lumm": ("brown brown short cap stubble leather freckles smile", TIMBER),
}
WOMEN = {
    "Tilda": ("fair red ponytail hood none leather freckles smile", LEAF),
    "Yeva": ("tan brown braids headband none leather none stern", BLUE),
    "Dagna": ("fair blond braids helmet none plate none stern", TEAL),
    "Sefa": ("dark black buns straw none robe none smile", JADE),
    "Ysolt": ("pale white long circlet none fur none calm", SKY),
    "Ravna": ("brown red bob headband none scale scar smile", ROSE),
    "Isaude": ("fair black ponytail winged none plate none stern", STEEL),
    "Liora": ("brown blond long hood none robe none smile", PARCHMENT),
    "Seraphel": ("dark white buns crown none robe none calm", PURPLE),
    "Ulla": ("pale grey braids horned none fur paint fierce", IRON),
    # The campaign's captains
    "Brisa": ("tan black ponytail hood none leather scar fierce", SLATE),
    "Marit": ("dark grey braids headband none leather wrinkles stern", TIMBER),
    "Hilde": ("pale red braids helmet none plate scar stern", IRON),
    "Morwen": ("pale black long hood none robe paint calm", PURPLE),
    "Zella": ("tan black bob headband none scale paint fierce", RED),
    "Rimeka": ("fair white braids circlet none fur paint stern", SLATE),
    "Amsel": ("fair grey buns hood none robe wrinkles calm", PARCHMENT),
    "Orla": ("dark red ponytail winged none plate scar fierce", RED),
    "Nerisse": ("pale black buns crown none robe paint calm", SLATE),
    # The computer players' own
    "Wenna": ("fair brown ponytail headband none leather freckles smile", ORANGE),
    "Ilsa": ("pale blond braids winged none plate none stern", BLUE),
    "Sabine": ("tan black long hood none robe none calm", PURPLE),
}

for hero in heroes.HEROES:
    row, colour = (MEN | WOMEN)[hero.name]
    ground = GROUND_BY_RARITY[(hero.quality + 1) // 2]
    frames[heroes.portrait_of(hero.id)] = portrait(
        hero.id, hero.name in WOMEN, colour=colour, ground=ground, metal=STEEL, **dict(zip(COLUMNS, row.split()))
    )

SOLDIER_SIZE = 55
SOLDIER_LOOKS = {1: ("pikeman", BLUE), 2: ("bowman", JADE), 3: ("cavalry", RED)}
METAL_BY_RANK = {1: Tone("#f3e2c0", "#c9a673"), 2: Tone(WHITE, "#aab6c4"), 3: Tone(WHITE, "#9fdcff"), 4: GOLD}

for number, (sign, colour) in SOLDIER_LOOKS.items():
    for rank in soldiers.RANKS:
        stars = [star(SOLDIER_SIZE / 2 + 9 * (i - (rank - 1) / 2), 47, 4.6, width=0.9) for i in range(rank)]
        frames[f"soldier_{number}{rank}"] = icon_plate(sign, colour, SOLDIER_SIZE, METAL_BY_RANK[rank]).plus(stars)
