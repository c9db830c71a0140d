"""The five campaign tables, made from the story. City k of battle n has the id n x 100 + k."""

import math

from baker.api import quoted, shown, table

from .heroes import CAPTAIN_OF, HEROES, portrait_of
from .story import BATTLES, STEWARD

CHAPTER = 10000
VICTORY_DIALOGUE = 5000  # added to a city's id
MARK_SPACING = 24
CITY_CLEARANCE = 44

# Where the five cities of a battle stand on the screen, clear of its buttons.
ROUTES = [
    [(130, 150), (260, 290), (410, 170), (540, 320), (680, 200)],
    [(130, 310), (250, 160), (400, 300), (540, 150), (670, 310)],
    [(670, 160), (540, 310), (410, 160), (270, 310), (130, 180)],
]
CITY_PICTURES = (1, 1, 2, 3, 4)

_heroes = {hero.id: hero for hero in HEROES}


def route_of(battle_id):
    return ROUTES[(battle_id - CHAPTER - 1) % len(ROUTES)]


def _marks(start, end):
    """(point, clockwise degrees) of each mark of a gently bowed road between two cities."""
    length = math.dist(start, end)
    dx, dy = (end[0] - start[0]) / length, (end[1] - start[1]) / length
    count = int((length - 2 * CITY_CLEARANCE) // MARK_SPACING) + 1
    for mark in range(count):
        along = length / 2 + (mark - (count - 1) / 2) * MARK_SPACING
        bow = 16 * math.sin(math.pi * along / length)
        slope = 16 * math.pi / length * math.cos(math.pi * along / length)
        point = (round(start[0] + dx * along - dy * bow), round(start[1] + dy * along + dx * bow))
        yield point, -round(math.degrees(math.atan2(dy, dx) + math.atan(slope)))


def _view(battle, route, city_ids):
    points = []  # (point, rotation, city picture or 0)
    for k, place in enumerate(route):
        if k:
            points += [(point, angle, 0) for point, angle in _marks(route[k - 1], place)]
        points.append((place, 0, CITY_PICTURES[k]))
    road, rotate, pictures = map(list, zip(*points))
    cities = [index for index, picture in enumerate(pictures) if picture]
    return {
        "Background": battle.background,
        "road": road,
        "rotate": rotate,
        "picNameIndex": pictures,
        "city": cities,
        "cityId": city_ids,
    }


def _dialogue(lines):
    return {
        "Size": len(lines),
        "Picture": quoted(*(portrait_of(speaker) for speaker, _ in lines)),
        **{number: shown(f"{_heroes[speaker].name}: {words}") for number, (speaker, words) in enumerate(lines)},
    }


def _defender(city):
    """The story names a recruit; the city is held by the captain who fights like one, and the Regent by himself."""
    return CAPTAIN_OF.get(city.defender, city.defender)


def _city(battle_id, battle, k, city, previous_id):
    defender = _heroes[_defender(city)]
    return {
        "BattleID": battle_id,
        "CityName": shown(city.name),
        "NPCID": defender.id,
        "NPCNickName": shown(city.name),
        "OpenCityLevel": battle.level + k * (battle_id - CHAPTER) // 4,
        "PreCityID": previous_id,
        "ProtectHeroName": shown(defender.name),
        "CityIntroduce": shown(city.introduction),
        "EnterCityText": shown(city.challenge),
        "GameVictorText": shown(f"{city.name} opens its gates to you."),
        "GameFailedText": shown(f"{defender.name} still holds {city.name}. Heal, recruit and try again."),
        "BattleTmx": f"map_{battle.field:03}.tmx",
    }


battles, views, cities, dialogues = {}, {}, {}, {}
for battle_id, battle in BATTLES.items():
    number = battle_id - CHAPTER
    city_ids = [number * 100 + k + 1 for k in range(len(battle.cities))]
    battles[battle_id] = {
        "BattleName": shown(battle.name),
        "OpenLockLevel": battle.level,
        "PreBattle": battle_id - 1 if number > 1 else 0,
        "CityNum": len(city_ids),
    }
    views[battle_id] = _view(battle, route_of(battle_id), city_ids)
    dialogues[battle_id] = _dialogue(battle.opening)
    for k, (city_id, city) in enumerate(zip(city_ids, battle.cities)):
        cities[city_id] = _city(battle_id, battle, k, city, city_id - 1 if k else 0)
        dialogues[city_id] = _dialogue([(_defender(city), city.challenge), (STEWARD, city.advice)])
        dialogues[city_id + VICTORY_DIALOGUE] = _dialogue([(_defender(city), city.beaten)])

table("FiveBattleInfo", {CHAPTER: {"BattleNum": len(BATTLES)}})
table("BattleInfo", battles)
table("BattleViewInfo", views)
table("BattleCityInfo", cities)
table("BattleWordInfo", dialogues)
