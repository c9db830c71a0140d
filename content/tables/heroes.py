"""The hero types, and what it costs to level, train and promote a hero."""

from collections import namedtuple

from baker.api import shown, table

Hero = namedtuple("Hero", "id name nickname life quality rates skill calling biography")

# Shares of strength, intelligence, vitality and leadership, per mille.
SOLDIER = (323, 178, 237, 264)
DUELLIST = (360, 150, 280, 210)
GUARDIAN = (260, 150, 350, 240)
HUNTER = (300, 250, 210, 240)
SAGE = (140, 400, 220, 240)
MARSHAL = (220, 220, 220, 340)

PRICE_BY_QUALITY = [0, 1000, 1600, 5000, 8000, 24000, 36000, 100000, 150000, 400000, 600000]

# The fourth digit of a recruit's id is the rarity. 800001 to 800005 lead the armies that camp at a player's gate.
HEROES = [
    Hero(
        311001,
        "Brann",
        "the Gatekeeper",
        "388-441",
        1,
        SOLDIER,
        511201,
        "knight",
        "He kept the toll gate at Reedford for twenty years and let nobody through unpaid, not even the flood.",
    ),
    Hero(
        311002,
        "Maro",
        "the Ploughman",
        "391-452",
        1,
        GUARDIAN,
        511219,
        "raider",
        "When raiders burned his barley, Maro beat his ploughshare flat and went to ask them why.",
    ),
    Hero(
        311003,
        "Tilda",
        "Quickstring",
        "395-460",
        1,
        HUNTER,
        511301,
        "ranger",
        "A poacher who was offered the rope or the army. She says that she is still thinking it over.",
    ),
    Hero(
        311004,
        "Pell",
        "the Apprentice",
        "397-471",
        2,
        SAGE,
        511101,
        "sage",
        "Sent away from the academy for raising a hill in the library. He has better aim now.",
    ),
    Hero(
        311005,
        "Hodric",
        "the Drummer",
        "384-439",
        2,
        MARSHAL,
        511504,
        "knight",
        "He has beaten the march for three lords, and his column has never arrived late.",
    ),
    Hero(
        311006,
        "Yeva",
        "of the Ferry",
        "393-455",
        2,
        DUELLIST,
        511207,
        "raider",
        "Ten years at the ferry pole gave her arms that settle most arguments at the first stroke.",
    ),
    Hero(
        312001,
        "Kestrin",
        "the Outrider",
        "389-447",
        3,
        HUNTER,
        511408,
        "ranger",
        "He knows every goat track in the realm, and which of them will bear a supply cart.",
    ),
    Hero(
        312002,
        "Oswin",
        "the Steward",
        "362-440",
        3,
        SAGE,
        511704,
        "sage",
        "Keeper of the old king's accounts. He hid the seal in a flour bin until someone was fit to hold it.",
    ),
    Hero(
        312003,
        "Dagna",
        "Ironbraid",
        "386-449",
        3,
        GUARDIAN,
        511701,
        "knight",
        "A smith's daughter who forged her own armour and has yet to find its weak spot.",
    ),
    Hero(
        312004,
        "Torvek",
        "the Boar",
        "383-431",
        4,
        DUELLIST,
        511219,
        "raider",
        "He knows one manoeuvre, which is forward. It has worked surprisingly often.",
    ),
    Hero(
        312005,
        "Sefa",
        "Marshlight",
        "394-468",
        4,
        SAGE,
        511304,
        "ranger",
        "A herbalist of the fens. The same jar cures or kills, she says; it depends upon the spoon.",
    ),
    Hero(
        312006,
        "Aldous",
        "the Recruiter",
        "379-444",
        4,
        MARSHAL,
        511401,
        "lord",
        "He can walk into an empty village and walk out with forty spears and a packed lunch.",
    ),
    Hero(
        313001,
        "Ysolt",
        "Winterborn",
        "390-466",
        5,
        SAGE,
        511113,
        "sage",
        "Found as a child on the ice of Lake Orrin, asleep and perfectly warm.",
    ),
    Hero(
        313002,
        "Garrow",
        "the Unmoved",
        "377-436",
        5,
        GUARDIAN,
        512702,
        "knight",
        "He held the bridge at Kell for three days. Nobody had told him that the war was over.",
    ),
    Hero(
        313003,
        "Nahir",
        "Sandstrider",
        "387-450",
        5,
        HUNTER,
        511601,
        "ranger",
        "A caravan guide who leaves no footprints, only pits for those who look for them.",
    ),
    Hero(
        313004,
        "Ravna",
        "Two-Blades",
        "392-443",
        6,
        DUELLIST,
        512202,
        "raider",
        "Champion of the river fairs five summers running. In the sixth, nobody else entered.",
    ),
    Hero(
        313005,
        "Emeric",
        "the Lamplighter",
        "381-457",
        6,
        SAGE,
        511107,
        "sage",
        "He tended the coastal beacons until the fire began to follow him home.",
    ),
    Hero(
        314001,
        "Calder",
        "Stormcaller",
        "374-448",
        7,
        SAGE,
        512111,
        "sage",
        "Struck by lightning twice, he took it for an introduction.",
    ),
    Hero(
        314002,
        "Isaude",
        "the White Lance",
        "388-453",
        7,
        MARSHAL,
        512402,
        "lord",
        "The last captain of the royal horse. Her riders come at a whistle, from however far.",
    ),
    Hero(
        314003,
        "Borgrim",
        "Hillbreaker",
        "372-429",
        8,
        DUELLIST,
        513221,
        "raider",
        "A quarry slave who broke his chain, then the quarry, then the overseer's castle.",
    ),
    Hero(
        314004,
        "Liora",
        "Dawnsinger",
        "396-480",
        8,
        SAGE,
        513706,
        "sage",
        "Wounded soldiers who hear her morning hymn get up and ask for breakfast.",
    ),
    Hero(
        315001,
        "Aurel",
        "the Lion of Tolvar",
        "380-451",
        9,
        SOLDIER,
        513203,
        "lord",
        "The old king's champion. He swore not to cut his hair until the realm was whole again.",
    ),
    Hero(
        315002,
        "Seraphel",
        "Starwarden",
        "301-?",
        9,
        SAGE,
        513124,
        "sage",
        "She has watched the sky from the high tower for a century. Now and then it does as she asks.",
    ),
    Hero(
        315003,
        "Morvane",
        "the Ash Regent",
        "369-433",
        10,
        MARSHAL,
        513209,
        "lord",
        "He seized the empty throne to save the realm, and burned whatever would not be saved.",
    ),
    Hero(
        800001,
        "Grask",
        "the Toll-Taker",
        "?",
        2,
        DUELLIST,
        511201,
        "raider",
        "A bandit who charges travellers for protection from himself.",
    ),
    Hero(
        800002,
        "Ulla",
        "the Wolf-Mother",
        "?",
        3,
        HUNTER,
        511301,
        "ranger",
        "Her band winters in the hills and comes down when the granaries are full.",
    ),
    Hero(
        800003,
        "Fenn",
        "the Deserter",
        "?",
        3,
        SOLDIER,
        511219,
        "knight",
        "He left the Regent's army and took his whole company with him.",
    ),
    Hero(
        800004,
        "Zorath",
        "the False Prophet",
        "?",
        4,
        SAGE,
        511101,
        "sage",
        "He foretells the fall of cities, then does his best to be right.",
    ),
    Hero(
        800005,
        "Khazan",
        "the Horse Thief",
        "?",
        4,
        MARSHAL,
        511207,
        "raider",
        "Every horse in his army is somebody else's.",
    ),
]

# The campaign's defenders, from 810001, whom no tavern offers: each fights as the recruit beside it, with a face of its
# own, so that a player never meets his own hero across the field.
CAPTAINS = [
    (311001, "Wulfram", "the Toll Keeper", "He holds the Reedford gate for the Regent, and counts every cart twice."),
    (311002, "Odo", "the Thresher", "A farmer who swings his flail at tax collectors and lords alike."),
    (311003, "Brisa", "of the Weir", "The best shot on the river, and the worst loser."),
    (311004, "Fennick", "the Hedge Mage", "He learnt his spells from a book with half its pages missing."),
    (311005, "Haske", "the Drillmaster", "Thirty years a sergeant, and not a single day late for parade."),
    (311006, "Marit", "the Ferrywoman", "She poles her ferry through the flood, and her enemies into it."),
    (312001, "Corwin", "the Tracker", "He reads the forest floor as others read a letter."),
    (312003, "Hilde", "Shieldwall", "The forge-mistress of Anvil Glade, who tests every shield on a visitor."),
    (312005, "Morwen", "the Fen Witch", "She brews in the mist, and nobody who tasted it has said what it was."),
    (312004, "Gorrum", "the Tusk", "The lord of Tuskhall, who speaks of himself as of a mountain."),
    (312006, "Ansel", "the Press-Gang", "He fills the Regent's ranks with whoever stands too near the road."),
    (313003, "Jarek", "the Dune Rider", "He guides the Regent's caravans, and buries those who lose the way."),
    (313004, "Zella", "the Duellist", "Champion of the Glass Bazaar, who names the price of every fight."),
    (313005, "Ignatius", "the Ember", "A fire priest of the Regent's, who lights his sermons."),
    (313002, "Bertram", "the Bridgewarden", "He has held his bridge against floods, raiders and common sense."),
    (313001, "Rimeka", "the Frost Seer", "She sees the winter coming, and sends it on ahead."),
    (314003, "Skarn", "Rockfist", "A quarry boss who breaks stones, walls and promises."),
    (
        314001,
        "Varrus",
        "the Thunderer",
        "He calls the storm down on the Regent's foes, and now and then on his own men.",
    ),
    (
        314004,
        "Amsel",
        "of the Abbey",
        "The abbess of Lark Abbey, who blesses the Regent's soldiers and curses his foes.",
    ),
    (314002, "Orla", "the Lancer", "Mistress of the Regent's horse, who has never lost a race or a charge."),
    (315001, "Caddoc", "the Iron Lion", "The Regent's champion, who wears the old king's colours reversed."),
    (
        315002,
        "Nerisse",
        "the Star Reader",
        "She keeps the star tower for the Regent, and reads his fall in it nightly.",
    ),
]
_RECRUITS = {hero.id: hero for hero in HEROES}
CAPTAIN_OF = {recruit: 810001 + number for number, (recruit, *_) in enumerate(CAPTAINS)}
HEROES += [
    Hero(
        CAPTAIN_OF[recruit],
        name,
        nickname,
        "?",
        _RECRUITS[recruit].quality,
        _RECRUITS[recruit].rates,
        _RECRUITS[recruit].skill,
        _RECRUITS[recruit].calling,
        biography,
    )
    for recruit, name, nickname, biography in CAPTAINS
]

# Baron Grubb's sergeant leads the ten sentries of the tutorial's drill, and fights as the first recruit.
DRILL_SERGEANT = 820001
HEROES.append(
    _RECRUITS[311001]._replace(
        id=DRILL_SERGEANT,
        name="Lumm",
        nickname="the Sentry",
        life="?",
        biography="Baron Grubb's sergeant, who drills ten sentries and has never yet won a drill.",
    )
)

# The computer players' own heroes, from 830001, whom no tavern offers: each fights as the recruit beside it, so that a
# rival never marches under a face that the tavern sells.
RIVALS = [
    (311002, "Tobin", "the Tallyman", "He counts his rivals' soldiers before his own, and usually loses count."),
    (311005, "Rorik", "the Mule", "Stubborn as his mount, and harder to move from a hill."),
    (311006, "Wenna", "Half-Penny", "She sells her sword by the day and haggles over every hour."),
    (312004, "Gunnar", "the Boar", "He charges first and counts his losses never."),
    (312006, "Ilsa", "the Banneret", "Her banner has flown over three lords' walls, each for a season."),
    (313002, "Berold", "Stonewall", "His city has not fallen yet, and he tells every guest so."),
    (313005, "Sabine", "the Quill", "She writes her rivals' letters of surrender before the fight."),
    (314003, "Halgrim", "the Anvil", "Blows ring off him, and so do arguments."),
]
RIVAL_OF = {recruit: 830001 + number for number, (recruit, *_) in enumerate(RIVALS)}
HEROES += [
    _RECRUITS[recruit]._replace(id=RIVAL_OF[recruit], name=name, nickname=nickname, life="?", biography=biography)
    for recruit, name, nickname, biography in RIVALS
]

# Who narrates the story is nobody's recruit: a price of nothing keeps him out of every tavern.
NOT_FOR_HIRE = {312002}

# They fight only the scripted first fight, and wear the portraits that they speak with there.
LEGENDS = {
    Hero(
        800101, "Tarnwick", "the Old Marshal", "?", 9, SOLDIER, 513112, "lord", "The last marshal of the old realm."
    ): "u_04_32.png",
    Hero(
        800102,
        "Vellory",
        "the Turncoat",
        "?",
        9,
        DUELLIST,
        513203,
        "raider",
        "Tarnwick's teacher, until the Regent made her a better offer.",
    ): "u_04_27.png",
}


def portrait_of(hero_id):
    return f"hero_{hero_id}.png"


def skeleton_of(hero_id):
    return f"hero_{hero_id}"


table(
    "HeroInfo",
    {
        hero.id: {
            "name": shown(hero.name),
            "nickName": shown(hero.nickname),
            "bornAndDie": shown(hero.life),
            "picture": LEGENDS.get(hero) or portrait_of(hero.id),
            "price": 0 if hero.id in NOT_FOR_HIRE else PRICE_BY_QUALITY[hero.quality],
            "baseSkillId": hero.skill,
            "Biography": shown(hero.biography),
            "skeleton": skeleton_of(hero.id),
            **dict(zip(("force_rate", "intelligence_rate", "psy_rate", "takeslead_rate"), hero.rates)),
            "quality": hero.quality,
        }
        for hero in [*HEROES, *LEGENDS]
    },
)

table("AddSpriteInfo", {step: {"NeedSprite": 2 + step + step * step // 25} for step in range(151)})

# The same curve as playerExpToLeaveLevel, because the king's screen shows this table for the player.
table("LevelGrowUpInfo", {level: {"NeedExp": int(3 * level + level**3 * 0.2 + 30)} for level in range(1, 100)})
