"""The icons that the tables name: items, skills, effects and states."""

from baker import palette
from baker.api import Sheet
from baker.draw import *
from content.tables import effects, equipment, items, skills

SIZE = 55
goods_sheet, skill_sheet, state_sheet, words_sheet = map(
    Sheet, ("wupintubiao", "jinengtubiao", "zhuangtaitubiao", "wenzi")
)


def _tone(row):
    return getattr(palette, row.colour)


def _plate(row, size=SIZE):
    return icon_plate(row.icon, _tone(row), size)


def _book(row):
    """A tome in the skill's colour with the skill's sign on its cover."""
    return plate(SLATE, SIZE).plus(
        shadowed(
            rect(13, 9, 32, 40, PARCHMENT, r=3, width=1.2),
            rect(10, 6, 33, 39, _tone(row), r=3, width=1.2),
            rect(10, 6, 6, 39, darker(_tone(row).dark), r=2, width=1.2),
            [rect(10, y, 6, 3, GOLD, width=0.8) for y in (12, 36)],
            icon(row.icon, 29.5, 25.5, 22, CREAM, width=0.9),
        )
    )


def _name_picture(skill):
    """The name that rises over the caster. The field is shown at half size, so the letters are large."""
    width = 26 * len(skill.name) + 50
    light = _tone(skill).light
    return Picture(
        width,
        70,
        glow(width / 2, 35, width / 2, light, 0.55, ry=34),
        text(width / 2, 50, skill.name, 46, Tone(WHITE, lighter(light, 0.35))),
    )


for number, row in (items.GIFTS | items.ITEMS | items.TREASURES | equipment.EQUIPMENT).items():
    goods_sheet[f"item_{number}"] = _plate(row)
for number, row in items.BOOKS.items():
    goods_sheet[f"item_{number}"] = _book(row)

for skill in skills.SKILLS:
    skill_sheet[f"skill_{skill.id}"] = _plate(skill)
    words_sheet[f"skill_name_{skill.id}"] = _name_picture(skill)

for number, row in effects.EFFECTS.items():
    state_sheet[f"effect_{number}"] = _plate(row, 28)
for number, row in effects.STATES.items():
    state_sheet[f"state_{number}"] = _plate(row, 32)
for number, row in effects.BONUSES.items():
    state_sheet[f"bonus_{number}"] = _plate(row)
for level in effects.VIP_LEVELS:
    state_sheet[f"bonus_{600000 + level}"] = plate(PURPLE, SIZE).plus(
        shadowed(icon("laurels", SIZE / 2, SIZE / 2 + 1, 46, GOLD, width=1)), text(SIZE / 2, 35, level, 26)
    )
