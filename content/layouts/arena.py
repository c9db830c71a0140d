"""The arena's window: the arena tab with its portrait row, the weekly award, the hero change and the old notices."""

from baker.layout import *
from content.layouts.face_off import hero_picker

FRAME = Box(16, 8, 768, 424)
ROW = Box(32, 22, 736, 150)  # the podium under the portrait row
TOP_LEFT = Box(32, 186, 362, 228)
TOP_RIGHT = Box(406, 186, 362, 228)
ROW_Y = 104  # the portraits' centre
PORTRAIT = 140  # the drawn size of a hero's portrait, which the code shrinks


def tile(ui, touchable):
    """What lies on one portrait of the row, in the portrait's own points; the code undoes its scale."""
    centre = (PORTRAIT / 2, PORTRAIT / 2)
    if touchable:
        ui.item("PicFrameSpriteMis", "arena_frame", centre, pressed="arena_frame_pressed")
    ui.sprite("PicFrameSprite", "arena_frame_own", centre)
    ui.sprite("NameBgSprite", "name_plate", (PORTRAIT / 2, -30))
    ui.bitmap("GameRankLabel", (24, PORTRAIT - 20), 30)
    ui.text("GameNameLabel", (PORTRAIT / 2, -30), 15, bold=True)
    ui.bitmap("GameLevelLabel", (10, 22), 24, CAPTION_FONT, align="left")


ui = Layout("RankingBattleContainerLayer")
frame = ui.dialog("scale9SpriteBg", FRAME)
ui.nine_slice("scale9SpriteBottom", "arena_podium", ROW)
ui.item("misRankingBattleMenuItem", "tab_arena", (140, 447), pressed="tab_arena_selected")
ui.item("misRankingBattleAwardMenuItem", "tab_award", (310, 447), pressed="tab_award_selected")
ui.close("misbackMenuItem", frame)

# The arena tab: its hero at the left, its standing at the right.
ui = Layout("RankingBattleLayer")
left = ui.inner("scale9SpriteLeftTop", TOP_LEFT).box
right = ui.inner("scale9SpriteRightTop", TOP_RIGHT).box
HERO = (left.left + 78, left.top - 84)
ui.sprite("MyPicSprite", "no_hero", HERO, 112)
ui.sprite("ShadeSprite", "quality_1", HERO, 134)
ui.sprite("MyPicFrameSprite", "card_frame", HERO, 124)
ui.sprite("MyNameBgSprite", "name_plate", (HERO[0], left.top - 162), (128, 26))
ui.text("NameLabel", (HERO[0], left.top - 162), 17, bold=True)
for number, x in enumerate((left.left + 36, left.left + 84, left.left + 132), 1):
    ui.sprite(f"Skill{number}BgSprite", "slot", (x, left.bottom + 26), 42)
    ui.sprite(f"Skill{number}Sprite", "no_skill", (x, left.bottom + 26), 38, z=1)
figures = Box(left.left + 166, left.bottom + 62, left.width - 180, left.height - 76)
for row, (caption, value) in zip(
    figures.rows(5, gap=4),
    (
        ("LevelTextLabel", "LevelLabel"),
        ("VitTextLabel", "VitLabel"),
        ("LeadTextLabel", "LeadLabel"),
        ("STRTextLabel", "STRLabel"),
        ("IntTextLabel", "IntLabel"),
    ),
):
    ui.bitmap(caption, row.at(0, 0.5), 19, CAPTION_FONT, align="left")
    if value == "LevelLabel":
        ui.bitmap(value, row.at(1, 0.5), 22, align="right")
    else:
        ui.text(value, row.at(1, 0.5), 19, VALUE, align="right", bold=True)
standing = Box(right.left + 18, right.bottom + 58, right.width - 36, right.height - 70)
for row, (caption, value) in zip(
    standing.rows(6, gap=2),
    (
        ("WaitTimeTextLabel", "WaitTimeLabel"),
        ("CurRankTextLabel", "CurRankLabel"),
        ("HighestRankTextLabel", "HighestRankLabel"),
        ("CurrentWinTextLabel", "CurrentWinLabel"),
        ("HighestWinTextLabel", "HighestWinLabel"),
        ("BattleCountRemainTextLabel", "BattleCountRemainLabel"),
    ),
):
    ui.bitmap(caption, row.at(0, 0.5), 18, CAPTION_FONT, align="left")
    ui.text(value, row.at(1, 0.5), 19, VALUE, align="right", bold=True)
for x, name, caption in (
    (right.left + 62, "misSelectedHeroMenuItem", "SelectedHeroLabel"),
    (right.left + 181, "misIncreaseMenuItem", "IncreaseLabel"),
    (right.left + 300, "misupdateMenuItem", "UpdateLabel"),
):
    ui.button(name, (x, right.bottom + 26), caption, "wood" if name != "misIncreaseMenuItem" else "jade", "small")

ui = Layout("RankingBattleLayer", 1)
ui.strings(x=ROW.left + 64, y=ROW_Y, dx=118, scaleAll=1.16, scale=0.6)

ui = Layout("RankingBattleLayer", 2)
tile(ui, True)

# The weekly award: the tiers at the left, the player's own award at the right, the leaders on the podium.
ui = Layout("RankingBattleAwardLayer")
tiers = Box(32, 186, 500, 228)
own = Box(544, 186, 224, 228)
ui.bitmap("title_label", tiers.at(0.5, 1, dy=-20), 24)
ui.text("content_label", own.at(0.5, 1, dy=-22), 15, MUTED, width=200)
ui.text("count_down_label", own.at(0.5, 1, dy=-50), 20, bold=True)
ui.bitmap("last_rank_label", (own.left + 16, own.top - 92), 18, CAPTION_FONT, align="left")
ui.text("last_rank_num_label", (own.right - 16, own.top - 92), 20, VALUE, align="right", bold=True)
ui.sprite("general_heart_sprite", "prize_spirit", (own.left + 34, own.top - 128), 30)
ui.text("award_spirit_num_label", (own.left + 60, own.top - 128), 20, align="left", bold=True)
ui.sprite("cash_sprite", "icon_cash", (own.left + 34, own.top - 162), 28)
ui.text("award_cash_num_label", (own.left + 60, own.top - 162), 20, align="left", bold=True)
ui.button("mis_get_award_menu_item", (own.centre[0], own.bottom + 28), "get_award_bmf")

ui = Layout("RankingBattleAwardLayer", 1)
ui.text("award_label", (0, 0), 15, align="left")
ui.strings(origin_x=tiers.left + 18, origin_y=tiers.top - 60, distance_x=246, distance_y=32)

ui = Layout("RankingBattleAwardLayer", 2)
ui.strings(x=ROW.left + 64, y=ROW_Y, dx=118)

ui = Layout("RankingBattleAwardLayer", 3)
ui.sprite("PicSprite")
tile(ui, False)

# The arena's hero change, built like the campaign's picker.
hero_picker(
    "ReSelectedMyHeroLayer",
    (
        "scale9SpriteBg",
        "scale9SpriteTop",
        "scale9SpriteBottom",
        "misCloseMenuItem",
        "misOKMenuItem",
        "sprArrowLeft",
        "sprArrowRight",
        "IntroduceNameBgSprite",
        "IntroduceNameLabel",
        "SkillNameLabel",
        "SkillNumLabel",
        "IconSprite",
        "ShadeSprite",
        "IconFrameSprite",
        "pRectBorder",
        "NameBGSprite",
        "NameLabel",
        "LevelLabel",
    ),
    [(f"{name}NameLabel", f"{name}NumLabel") for name in ("Life", "SoldierNum", "Str", "Int", "Vit", "Lead")],
    scale=0.643,
)

# Three notices that no screen opens.
for index, first in enumerate(("mitOK", "mitUpdateNow", "mitUpdateNow")):
    ui = Layout("RankingBattleDialogLayer", index)
    ui.text("pLabelCompetitorName", Box(210, 210, 380, 110), 20)
    ui.item(first, "icon_tick", (460, 170), size=52)
    ui.item("mitClose", "back", (340, 170))
