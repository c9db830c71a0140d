"""The screens that set two heroes against each other before a fight, with their hero picker and bag warnings."""

from baker.layout import *

FRAME, FIELD = Box(28, 10, 744, 444), Box(50, 88, 700, 340)
OURS, THEIRS = 190, 598
NICKNAME, PORTRAIT, INFO = 402, 312, 222  # heights; the hero's name is at INFO, and the soldiers 26 below
WORDS = Box(320, 98, 420, 76)
FOOD = 122
BUTTONS = 56


def stage(ui, frame, field, cancel):
    ui.dialog(frame, FRAME)
    ui.nine_slice(field, "png/battlefield.png", FIELD)
    ui.sprite("sprVsAnimationDown", "u_01_419_01", (394, 300))
    ui.close(cancel, FRAME)


def tools(ui, *buttons):
    for x, (name, caption) in zip((116, 246, 376), buttons):
        ui.button(name, (x, BUTTONS), caption, "wood")


def food(ui, caption, icon, value):
    ui.bitmap(caption, (68, FOOD), 19, align="left")
    ui.sprite(icon, "icon_food", (202, FOOD))
    ui.text(value, (222, FOOD), 22, VALUE, align="left", bold=True)


def soldiers(ui, x, caption, value, **common):
    ui.bitmap(caption, (x - 70, INFO - 27), 17, CAPTION_FONT, align="left", **common)
    ui.text(value, (x + 70, INFO - 27), 19, VALUE, align="right", bold=True, **common)


def words(ui, bubble, label):
    ui.sprite(bubble, "duel_words", WORDS)
    ui.text(label, WORDS.inset(14, 15, 3), 18, DARK)


ui = Layout("SelectHeroLayer")
stage(ui, "pBG", "pBG2", "menuItemCancel")
ui.sprite("sprBGHead", "duel_crest", FRAME.at(0.5, 1, -6, -10))
ui.bitmap("pSkyLevelTitle", (394, 388), 28)
ui.menu("pMenu")
tools(
    ui,
    ("pRestorationMenuItem", "pBMFontRestoration"),
    ("menuItemEdit", "pBMFontEdit"),
    ("pSelectHeroMenuItem", "pBMFontSelectHero"),
)
ui.button("menuItemStartBattle", (660, BUTTONS), "pBMFontStartBattle", "red", "large")
ui.button("pOccupyMenuItem", (554, BUTTONS), "pBMFontOccupyByButton", "blue")
ui.button("pPlunderMenuItem", (684, BUTTONS), "pBMFontPlunder", "red")
holdings = ui.sprite("sprOccupyBG", "duel_holdings", (394, 200))
ui.bitmap("pBMFontOccupy", (408, 200), 20, parent=holdings)
food(ui, "pBMfontProvisionsTip", "sprProvisionsIcon", "pTtfProvision")
words(ui, "sprPrologueBG", "pTtfPrologue")
for who, side, x, info_entry in (
    ("My", "ours", OURS, "sprMyHeroInfo"),
    ("Enemy", "enemy", THEIRS, "sprEnemyHeroInfoBG"),
):
    ui.node(f"spr{who}HeroPoint", (x, PORTRAIT))
    ui.sprite(f"spr{who}HeroIconFrame", f"duel_frame_{side}")
    ui.sprite(f"spr{who}HeroIcon", "no_hero")
    ui.sprite(f"spr{who}NameBG", f"duel_name_{side}", (x, NICKNAME))
    ui.text(f"pTtf{who}NickName", bold=True)
    info = ui.sprite(info_entry, "duel_info", (x, INFO))
    ui.text(f"pTtf{who}HeroName", bold=True)
    soldiers(ui, x, f"pBMFont{who}HeroSoldierCountTip", f"pTtf{who}HeroSoldierCount", parent=info)
ui.strings(movePosition1=(326, 246), movePosition2=(312, 246), movePosition3=(462, 246), movePosition4=(476, 246))

ui = Layout("PreFightingLayer")
stage(ui, "scale9SpriteBg", "scale9SpriteInside", "misCancelMenuItem")
ui.ribbon("TitleSprite", FRAME)
ui.title("TitleLabel", FRAME)
tools(
    ui,
    ("misFastRecoverMenuItem", "FastRecoverBMF"),
    ("misEditMenuItem", "EditBMF"),
    ("misSelectedHeroMenuItem", "SelectedHeroBMF"),
)
ui.button("misStartMenuItem", (660, BUTTONS), "StartBMF", "red", "large")
food(ui, "NeedFoodBMF", "NeedFoodSprite", "NeedFoodLabel")
words(ui, "ProtectWordBGSprite", "ProtectHeroSayLabel")
for who, side, x, frame, nickname_plate, info in (
    ("My", "ours", OURS, "MyHeroIconFrameSprite", "MyHeroNameBGSprite", "MyHeroInfoBGSprite"),
    ("Protect", "enemy", THEIRS, "ProtectHeroNameBGSprite", "ProtectNameBGSprite", "ProtectInfoBGSprite"),
):
    ui.sprite(f"{who}HeroIconSprite", "no_hero", (x, PORTRAIT))
    ui.sprite(frame, f"duel_frame_{side}", (x, PORTRAIT))
    ui.sprite(nickname_plate, f"duel_name_{side}", (x, NICKNAME))
    ui.text(f"{who}NickNameLabel", (x, NICKNAME + 1), bold=True)
    ui.sprite(info, "duel_info", (x, INFO))
    ui.text(f"{who}HeroNameLabel", (x, INFO + 1), bold=True)
    soldiers(ui, x, f"{who}HeroSoldierCountTextBMF", f"{who}HeroSoldierCountLabel")
ui.bitmap("BattleCountRemainTextLabel", (394, 218), 18, CAPTION_FONT)
ui.bitmap("BattleCountRemainLabel", (384, 194), 22, align="right")
ui.bitmap("BattleTotalCountLabel", (388, 194), 22, align="left")

for index in (1, 2):
    Layout("PreFightingLayer", index).bitmap("titleBMF", (400, 322), 24)


def hero_picker(screen, names, figure_names, scale=None):
    """A row of five hero cards over the figures of the chosen one. `names` are the entries' names in this order:
    backgrounds, close, OK, arrows, name plate and name, skill caption and value, then the card's entries."""
    (
        background,
        top,
        bottom,
        close,
        ok,
        left,
        right,
        plate,
        name,
        skill_caption,
        skill_value,
        icon,
        shade,
        frame_entry,
        border,
        name_background,
        card_name,
        level,
    ) = names
    ui = Layout(screen)
    frame = ui.dialog(background, Box(70, 30, 660, 420))
    row = ui.inner(top, Box(94, 278, 612, 146)).box
    figures = ui.inner(bottom, Box(94, 106, 612, 164)).box
    ui.close(close, frame)
    ui.button(ok, (400, 74), "OKBMF")
    ui.slide_list(Box(126, 278, 548, 146), (90, 118))
    ui.sprite(left, "arrow_left", row.at(0, 0.5, 18, 12), visible=False)
    ui.sprite(right, "arrow_right", row.at(1, 0.5, -18, 12))
    ui.sprite(plate, "header", figures.at(0.5, 1, dy=-22), scale=(1.6, 1))
    ui.text(name, figures.at(0.5, 1, dy=-22), 22, bold=True)
    *lines, skills = figures.inset(24, 42, 6).rows(4)
    cells = [cell for line in lines for cell in line.columns(2, gap=60)]
    for (caption, value), cell in zip(figure_names, cells):
        ui.pair(caption, value, cell)
    ui.text(skill_caption, skills.at(0, 0.5), align="left")
    ui.text(
        skill_value, Box(skills.left + 60, skills.bottom, skills.width - 50, skills.height), 16, "#ffffff", align="left"
    )

    # On a portrait of 140, which the code shrinks to 90 while it enlarges most of these again.
    ui = Layout(screen, 1)
    if scale:
        ui.strings(scale=scale)
    ui.sprite(icon)
    ui.sprite(shade, at=(70, 70))
    ui.sprite(frame_entry, "card_frame", (70, 70))
    ui.border(border, Box.around((70, 70), 94, 94), z=1)
    ui.sprite(name_background, "u_01_289", (70, -24))
    ui.text(card_name, (70, -24), 15, bold=True)
    ui.bitmap(level, (12, 20), 26, CAPTION_FONT, align="left")


# The entries of the pickers that the campaign's and the conquest's pre-fight screens share.
PRE_FIGHT_PICKER = (
    (
        "scale9sprite_background",
        "scale9sprite_inside_background_top",
        "scale9sprite_inside_background_bottom",
        "mis_close",
        "misOKMenuItem",
        "sprite_arrow_left",
        "sprite_arrow_right",
        "sprite_introduce_hero_name_Background",
        "label_introduce_hero_name",
        "label_skill_name",
        "label_skill_number",
        "sprite_icon",
        "sprite_color_shade",
        "sprite_frame",
        "dynamic_rect_border",
        "sprite_name_background",
        "label_name",
        "bmf_level",
    ),
    [
        (f"{'Label' if name == 'soldier_number' else 'label'}_{name}_name", f"label_{name}_number")
        for name in ("life", "soldier_number", "str", "int", "vit", "lead")
    ],
)

hero_picker("PreFightingSelectedHeroLayer", *PRE_FIGHT_PICKER)

WARNING, WARNING_WELL = Box(194, 112, 412, 242), Box(218, 186, 364, 136)

ui = Layout("PackageFullDialog")
# The frames of both warnings carry their title ribbons.
frame = ui.titled_dialog("sprBG", WARNING)
ui.inner("sprBG2", WARNING_WELL, parent=frame)
ui.title("pBMFontTitle", WARNING, 24, parent=frame)
ui.text("pTtfContent", WARNING_WELL.inset(14, 4), 20)
ui.menu("pMenu")
ui.button("menuItem1", (490, 156), "pBMFontConfirm")
ui.button("menuItem2", (310, 156), "pBMFontCancel", "wood")

ui = Layout("SkyLevelPackageDialog.xml")
ui.titled_dialog("s9sDlgBg", WARNING)
ui.inner("s9sContentBg", WARNING_WELL)
ui.title("lbTitle", WARNING, 24)
ui.text("lbContent", WARNING_WELL.inset(14, 4), 20)
ui.menu("menu")
for name, x, tone, caption in (("Confirm", 490, "jade", "Fight"), ("Cancel", 310, "wood", "Cancel")):
    ui.bitmap(
        f"lb{name}", (x, 156), 20, CAPTION_FONT, label=caption, parent=ui.button(f"itm{name}", (x, 156), tone=tone)
    )
