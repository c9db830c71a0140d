"""The campaign screen, the battle map and its story dialogue."""

from baker.layout import *

LOWER_LEFT = (0, 0)

ui = Layout("BattleLayer")
frame = ui.dialog("scale9SpriteBg", Box(24, 14, 752, 410))
well = ui.inner("scale9SpriteCenter", frame.box.inset(22, 24, 24)).box
ui.sprite("sprLeft", "arrow_left", well.at(0, 0.5, 20))
ui.sprite("sprRight", "arrow_right", well.at(1, 0.5, -20))
ui.item("misBattleHistoryMenuItem", "tab_campaign", (156, 443))
ui.item("misShuZhuanMenuItem", "tab_tower", (326, 443))
for chronicle in ("Wei", "Wu", "Wai"):
    ui.item(f"mis{chronicle}ZhuanMenuItem", visible=False)
ui.close("miscloseMenuItem", frame)

# The code moves each 300 x 150 card by (15, 20) within its cell, so a cell is that much larger on every side.
CARD_LIST, CARD_CELL = Box.around(well.centre, 636, 346), (330, 190)
ui = Layout("BattleLayer", 1)
ui.slide_list(CARD_LIST, CARD_CELL)
# The code shows the card of the battle's landscape, battle_card_0 to battle_card_4.
ui.sprite("FlagAndFrameSprite", "battle_card", anchor=LOWER_LEFT)
ui.bitmap("ContentLabel", (150, 126), 26)
ui.sprite("LockSprite", "battle_lock", (150, 72))
ui.sprite("FlagSprite", "battle_won", (258, 72))
ui.pair("FinishTextLabel", "FinishNumLabel", Box(24, 5, 252, 30), 19, bold=True)
# "Level 15, after the last battle": the caption, then the level with the rest, a space's width apart.
ui.text("LevelTextLabel", (83, 20), 17, MUTED, align="right", bold=True)
ui.text("levelNumLabel", (86, 20), 17, MUTED, align="left", bold=True)

ui = Layout("CrossLevelLayer")
ui.item("mitBack", "back", (44, 438))
ui.item("misBackMainCity", "home", (752, 46))
ui.bitmap("labelIntroduce", (22, 36), 22, align="left", label="Stories")
ui.item("misIntroduceButton", at=(156, 36), scale=0.8)
for face, caption in (("sprIntroduce", "IntroduceCloseBMF"), ("sprIntroduceSelected", "IntroduceOpenBMF")):
    ui.sprite(face)
    ui.bitmap(caption, (62, 22), 22, CAPTION_FONT)
# The code makes room for 390 x 265, starting 20 left of a city on its left; the note keeps clear of the city.
ui.sprite("sprSprite", anchor=LOWER_LEFT, visible=False)
note = ui.nine_slice("sprTipBg", "panel_parchment", Box(76, 72, 314, 122)).box
ui.text("wordsLabel", note.inset(18, 8), 19, DARK, align="left")

# On a city's picture, which is 96 x 88.
ui = Layout("CrossLevelLayer", 1)
ui.sprite("titileSprite", "city_name_plate", (48, -7), z=1)
ui.text("cityTitleLabel", (62, 13), 16, bold=True)
ui.sprite("selectedSprite", "city_ring", (48, 34), z=-1, visible=False)
ui.sprite("flagSprite", "city_target", (96, 46))
ui.sprite("evaluateSprite", "u_01_401", (0, 46), size=48, z=2)

ui = Layout("BattleDialogLayer")
ui.text("label", Box(140, 170, 520, 220), 22)
ui.item("mitOK", "icon_tick", (460, 130), size=52)
ui.item("mitBack", "back", (340, 130))

# All else lies on the portrait, and leaves the screen with it.
ui = Layout("BattleDialogLayer", 1)
ui.sprite("MyHeroIconSprite", at=(0, -140), anchor=LOWER_LEFT)
ui.sprite("MyHeroFrameSprite", "story_portrait_frame", (70, 70))
box = Box(140, 0, 660, 124)
ui.sprite("MyHeroSayTextBgSprite", "story_box", box)
for name, corner in (("leftTop", (0, 1)), ("rightTop", (1, 1)), ("leftBottom", (0, 0)), ("rightBottom", (1, 0))):
    ui.sprite(name, "story_corner", box.at(*corner), anchor=corner, z=1)
for name, side in (("top", (0.5, 1)), ("bottom", (0.5, 0)), ("left", (0, 0.5)), ("right", (1, 0.5))):
    ui.sprite(name, "story_edge_across" if side[0] == 0.5 else "story_edge_down", box.at(*side), anchor=side)
ui.text("MyHeroSayTextLabel", box.inset(34, 10), 23, align="left")
