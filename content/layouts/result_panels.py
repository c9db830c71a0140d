"""The victory and failure panels of a fight, which share most of their parts."""
from baker.layout import *

# A panel without cards: two heroes with a line between them, above a well.
SUMMARY = Box(90, 26, 620, 410)
WELL = Box(114, 96, 572, 178)
SPEECH = Box(234, 304, 332, 88)
LEFT, RIGHT = (170, 354), (630, 354)
BUTTON_Y = 66
HEADING = (400, WELL.top - 20)


def frame(ui, prefix, ribbon=""):
    ui.titled_dialog(prefix, SUMMARY, ribbon)
    ui.inner(f"{prefix}2", WELL)
    ui.nine_slice(f"{prefix}3", "panel_parchment", SPEECH)
    ui.nine_slice(f"{prefix}4", "panel_wood", Box(WELL.left, WELL.top - 38, WELL.width, 38))
    ui.title("lbTitle", SUMMARY, 30)
    ui.text("lbWords", SPEECH.inset(14, 4, 4), 16, DARK)
    ui.menu("menu")


def hero(ui, at, owner=""):
    x, y = at
    ui.sprite(f"spr{owner}HeroHead", "no_hero", at, 86)
    ui.sprite(f"spr{owner}HeroHeadShade", "quality_1", at, 86)
    ui.sprite(f"spr{owner}PortraitBg", "card_frame", at)
    ui.bitmap(f"lb{owner}HeroLevel", (x + 35, y - 28), 16, WHITE_FONT, "right")
    ui.sprite(f"spr{owner}HeroNameBg", "name_plate", (x, y - 60), (118, 24))
    ui.text(f"lb{owner}HeroName", (x, y - 60), 15)


def button(ui, item, caption, at, tone="jade", **common):
    ui.caption(caption, ui.item(item, f"button_{tone}", at, **common), child=False)


def gain(ui, name, box, size=18):
    ui.pair(f"{name}Text", name, box, size)


def item(ui, at):
    x, y = at
    ui.sprite("sprItem", "slot", at)
    ui.sprite("sprShade", "quality_1", at)
    ui.sprite("sprItemBorder", "item_frame", at)
    ui.sprite("sprItemNameBg", "name_plate", (x, y - 46), (124, 24))
    ui.text("lbItemName", (x, y - 46), 15)


def conquest(ui):
    """Each side's soldiers beside its own hero's name, the player's on the left; the gains in the well below."""
    ui.bitmap("lbRewardTitle", HEADING, 20)
    item(ui, (400, 184))
    for side, box in (("My", Box(238, 278, 150, 24)), ("Enemy", Box(412, 278, 150, 24))):
        ui.pair(f"lb{side}SoldierCountTitle", f"lb{side}SoldierCount", box, 15)
    left, right = Box(134, 120, 190, 100), Box(476, 120, 190, 100)
    for column, names in zip((left, right), (("lbMoney", "lbFoodGained"), ("lbPlayerPrestige", "lbHeroExp"))):
        for name, row in zip(names, column.rows(2)):
            gain(ui, name, row, 17)


def hint(ui):
    ui.bitmap("lbHintTitle", HEADING, 20)
    ui.text("lbMessage", WELL.inset(28, 42, 6), 18)


def card_parts(ui):
    ui.sprite("sprItemFrameBG", "slot", (28, 28))
    ui.sprite("sprItemIcon", None, (28, 28))
    ui.sprite("sprShade", "quality_1", (28, 28))


# The victory with cards: the ring on the left, heroes and gains on the right.
BOARD = Box(16, 10, 768, 436)
RING = Box(38, 72, 338, 338)
GAINS = Box(390, 78, 372, 148)
ui = Layout("FightVictoryLayer")
ui.titled_dialog("pBG", BOARD)
ui.inner("pBG2", RING)
ui.inner("pBG3", GAINS)
ui.title("lbTitle", BOARD, 30)
words = ui.nine_slice("sprHeroWordBG", "panel_parchment", Box(390, 230, 372, 62)).box
ui.text("lbWords", words.inset(12, 2, 2), 15, DARK)
for side, x in (("Offence", 468), ("Deffence", 684)):
    ui.sprite(f"spr{side}PortraitBg", "card_frame", (x, 366))
    ui.sprite(f"spr{side}HeroHead", "no_hero", (45, 45), 86)
    ui.sprite(f"spr{side}HereShade", "quality_1", size=86)
    ui.bitmap(f"lb{side}HeroLevel", (80, 17), 16, WHITE_FONT, "right")
    ui.sprite(f"spr{side}HeroNameBg", "name_plate", (45, -13), (140, 24))
    ui.text(f"lb{side}HeroName", (45, -13), 15)
x, y = RING.centre
ui.bitmap("lbRewardTitle1", (x, y + 76), 20)
ui.text("lbRewardTitle2", (x, y - 80), 14, MUTED)
ui.bitmap("lbRewardTitle3", (GAINS.left + 16, GAINS.top - 20), 18, align="left")
ui.bitmap("lbRewardTitle4", (576, 362), 34)
ui.sprite("sprItemFrame", "lottery_frame", (x, y + 10), 80)
card_parts(ui)
ui.text("pTtfItemName", (x, y - 50), 18, VALUE)
ring = [(c, 2) for c in range(-2, 2)] + [(2, r) for r in range(2, -2, -1)]
ring += [(-c, -r) for c, r in ring]
ui.strings(**{f"actionPos{n}": (x + 66 * c, y + 66 * r) for n, (c, r) in enumerate(ring, 1)})
ui.menu("menu")
button(ui, "itmSure", "lbSure", (694, 50), visible=False)
button(ui, "itmLottery", "lbLottery", (454, 50), "red")
ui.sprite("sprCashIcon", "icon_cash", (538, 50))
ui.text("pTtfCash", (556, 50), 18, VALUE, "left")
ui.text("pTtfPlayerCash", (60, 48), 18, align="left")
ui.sprite("sprPlayerCashIcon", "icon_cash", (154, 48))
ui.item("itmRecharge", "plus", (262, 48))

GAIN_ROWS = Box(GAINS.left + 16, GAINS.bottom + 6, 220, 106)
for index, names in (
    (1, ("lbPrestige", "lbHeroExp", "lbFoodGained", "lbMoney")),
    (2, ("lbMoney", "lbPlayerExp", "lbHeroExp")),
):
    ui = Layout("FightVictoryLayer", index)
    ui.sprite("sprFrame", "lottery_frame")
    card_parts(ui)
    for name, row in zip(names, GAIN_ROWS.rows(len(names))):
        gain(ui, name, row)
ui.bitmap("lbAppraiseTitle", (698, GAINS.top - 20), 18)
ui.sprite("sprAppraise", None, (698, 138))

ui = Layout("FightVictoryLayer", 3)
frame(ui, "pBG")
hero(ui, LEFT)
ui.bitmap("lbRewardTitle", HEADING, 20)
item(ui, (606, 180))
for name, row in zip(("lbMoney", "lbFoodGained"), Box(290, 122, 220, 90).rows(2)):
    gain(ui, name, row, 22)
button(ui, "itmSure", "lbSure", (400, BUTTON_Y))

# The winner stands on the left, as on every victory panel with two heroes.
ui = Layout("FightVictoryLayer", 4)
frame(ui, "pBG")
hero(ui, LEFT, "My")
hero(ui, RIGHT)
conquest(ui)
button(ui, "itmSure", "lbSure", (400, BUTTON_Y))

ui = Layout("FightVictoryLayer", 5)
frame(ui, "pBG")
hero(ui, LEFT, "My")
hero(ui, RIGHT)
ui.sprite("sprHeroWordBG", "divider", (400, 290))
ui.bitmap("lbRewardTitle", (230, HEADING[1]), 20)
ui.bitmap("lbRewardTitle2", (520, HEADING[1]), 20)
ui.sprite("sprItem", "slot")
ui.sprite("sprItemBorder", "lottery_frame", anchor=(0, 0))
ui.sprite("sprShade", "quality_1", anchor=(0, 0))
ui.sprite("sprItemNameBg", "name_plate", (28, -24), (106, 38))
ui.text("lbItemName", Box.around((28, -24), 100, 36), 13)
for name in ("lbMoney", "lbFood", "lbHeroExp", "lbExp"):
    gain(ui, name, SCREEN, 17)
ui.text("lbPrestigeText", size=17, align="left")
for n, row in enumerate(Box(132, 102, 200, 130).rows(5), 1):
    ui.strings(**{f"skyLevelRewardTitlePos{n}": row.at(0, 0.5), f"skyLevelRewardPos{n}": row.at(1, 0.5)})
ui.text("lbNoExReward", Box.around((520, 168), 280, 60), 16)
ui.strings(**{f"skyLevelExRewardPos{n}": (x, 190) for n, x in enumerate((520, 410, 630), 1)})
button(ui, "itmSure", "lbSure", (310, BUTTON_Y), "wood")
button(ui, "itmContinue", "lbContinue", (490, BUTTON_Y))

# As before the fight, the player's side is on the left and the enemy stands on the right.
ui = Layout("FightFailLayer")
frame(ui, "csBg", "blue")
hero(ui, RIGHT)
button(ui, "itmSure", "lbSure", (400, BUTTON_Y), "wood")

ui = Layout("FightFailLayer", 1)
ui.bitmap("lbHintTitle", HEADING, 20)
gain(ui, "lbHeroExp", Box(280, 146, 240, 40), 22)

ui = Layout("FightFailLayer", 2)
ui.bitmap("lbAppraiseTitle", (170, 296), 18)
ui.sprite("sprAppraise", None, LEFT)
hint(ui)

ui = Layout("FightFailLayer", 3)
hint(ui)

ui = Layout("FightFailLayer", 4)
hero(ui, LEFT)
conquest(ui)

ui = Layout("FightFailLayer", 5)
hint(ui)
hero(ui, LEFT, "My")
button(ui, "itmFightAgain", "lbFightAgain", (550, BUTTON_Y))
ui.sprite("sprCashIcon", "icon_cash", (632, BUTTON_Y))
ui.text("pTtfCash", (650, BUTTON_Y), 18, VALUE, "left")


def level_up(file):
    """Both panels can be open at once, so they have the same frame and button: one hides the other."""
    ui = Layout(file)
    box = Box(190, 70, 420, 330)
    ui.titled_dialog("csBg1", box)
    ui.inner("csBg2", Box(214, 140, 372, 218))
    ui.title("lbTitle", box)
    ui.menu("menu")
    button(ui, "item", "lbItemText", (400, 110))
    return ui


ui = level_up("FightPlayerUpgradeLayer.xml")
ui.sprite("sprPortraitBg", "slot_large", (278, 298), 98)
ui.sprite("sprPortrait", None, (278, 298))
ui.text("lbLevel", (340, 322), 22, VALUE, "left")
ui.text("lbGrade", Box(340, 250, 238, 50), 18, align="left")
ui.text("lbNewContent", Box(230, 146, 340, 94), 17, GOOD, "left")

ui = level_up("FightHeroUpgradeLayer.xml")
ui.text("lbMessage", Box(222, 312, 356, 42), 20, VALUE)
for name, row in zip(("lbStr", "lbVit", "lbInt", "lbLead"), Box(372, 160, 206, 148).rows(4)):
    ui.text(name, row.at(0, 0.5), 18, align="left")
