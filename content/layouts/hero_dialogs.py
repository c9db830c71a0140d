"""A hero's history, training, promotion and skill learning, the two spirit purchases, and the hero picker."""

from baker import registry
from baker.layout import *
from content.art.shared.faces import well_face
from content.layouts.heroes import ATTRIBUTE_SIGNS, skill_slots

# The module of the signs that the wells copy.
import content.art.shared.icons  # noqa: F401, E402  isort:skip

SIGN_SIDE = 22


def sign_picture(name):
    return registry.frames[registry.frame_name(name)].value.picture


def framed(ui, names, box, title="", label=True):
    """A dialog whose frame carries its ribbon, and its title's words when it has no title label; `names` are those of
    the dialog, the title label and the close button."""
    ui.titled_dialog(names[0], box, title=title)
    if label:
        ui.title(names[1], box)
    ui.close(names[2], box)


def history():
    ui = Layout("HeroDialogLayer")
    framed(ui, ("scale9SpriteBg", "titleLabel", "mitClose"), Box(130, 120, 540, 230))
    page = ui.nine_slice("scale9SpriteRightInside", "panel_parchment", Box(156, 146, 488, 164)).box
    ui.text("label", page.inset(20, 12), 19, DARK, align="left")


def training():
    ui = Layout("HeroDialogLayer", 1)
    framed(ui, ("scale9SpriteBg", None, "misCloseMenuItem"), Box(130, 30, 540, 412), "training", label=False)
    ui.nine_slice("sprGeneralHeartBg", "value_plate", Box(240, 354, 130, 28))
    ui.sprite("GeneralHeartSprite", "sign_spirit", (246, 368), size=34)
    ui.bitmap("GeneralHeartLabel", (358, 368), 20, align="right")
    ui.button("misGeneralHeartIncreaseMenuItem", (424, 368), "GeneralIncreaseHeartBMF", "wood", "small")

    well = Box(154, 54, 492, 288)
    # The well carries the spirit sign before each row's price.
    face = well_face(well)
    for (name, sign), row in zip(ATTRIBUTE_SIGNS.items(), well.inset(8).rows(5, gap=5)):
        y = row.centre[1]
        face.add((478, y), sign_picture("sign_spirit").resized(SIGN_SIDE, SIGN_SIDE), (SIGN_SIDE, SIGN_SIDE))
        ui.text(f"{name}NameLabel", (176, y), 19, align="left")
        ui.text(f"{name}NumLabel", (368, y), 19, VALUE, align="right")
        ui.text(f"{name}ArrowLabel", (384, y), 19, MUTED)
        ui.text(f"{name}Num2Label", (400, y), 19, GOOD, align="left", bold=True)
        ui.text(f"{name}NextStepNeedSpiritLabel", (492, y), 18, VALUE, align="left")
        caption = "SPBIncreaseMF" if name == "SP" else f"{name}IncreaseBMF"
        ui.button(f"mis{name}IncreaseMenuItem", (588, y), caption, size="small")
    ui.nine_slice("scale9SpriteBgInside", face.declare("png/HeroDialogLayer_training_well.png"), well)


def purchase(ui, ware, name_key, unit_price):
    """Gives the box of the count, over which the training dialog lays its input at (409, 284)."""
    frame = ui.dialog("sprBg", Box(180, 96, 440, 288))
    ui.inner("sprBgInside", Box(204, 180, 140, 180), parent=frame)
    ui.inner("sprBgInside2", Box(352, 180, 244, 180), parent=frame)
    ui.sprite("sprIcon", ware, (274, 290))
    ui.nine_slice("sprNameBG", "name_plate", Box(214, 198, 120, 28))
    ui.text("spiritName", (274, 212), 18, bold=True)
    ui.strings(nameKey=name_key, unitPrice=unit_price)

    for name, y in (("UnitPrice", 338), ("TotalPrice", 202)):
        ui.text(f"{name}BMF", (368, y), 18, align="left")
        ui.sprite(f"{name}Icon", "icon_cash", (570, y), size=24)
        ui.bitmap(f"{name}Num", (554, y), 20, align="right", label=str(unit_price))
    count = Box(401, 278, 146, 36)
    ui.nine_slice("sprCountBG", "input_box", count, anchor=(0, 0))
    ui.item("pSubMenuItemSprite", "minus", (378, 296))
    ui.item("pAddMenuItemSprite", "plus", (570, 296))
    # The two buttons carry their words.
    ui.item("pMinMenuItemSprite", "button_min", (424, 248))
    ui.item("pMaxMenuItemSprite", "button_max", (524, 248))
    ui.button("mitClose", (318, 142), "CloseBMF", "wood")
    ui.button("mitBuy", (482, 142), "BuyBMF")
    return count


def pure_spirit_purchase():
    ui = Layout("BuyPureSpiritDialog")
    count = purchase(ui, "ware_pure_spirit", "PureSpirit", 10)
    ui.field("pTtfCount", count.inset(8, 6), 20, content="1", max_length=3, digits=True)
    ui.strings(effectiveArea=count)


def promotion():
    ui = Layout("HeroUpgradeLayer")
    framed(ui, ("pBG", None, "pCancelMenuItem"), Box(130, 30, 540, 412), "promotion", label=False)
    ui.menu("pMenu")
    ui.inner("pBG2", Box(154, 196, 492, 194))
    for name, row in zip(("Vit", "Lead", "Str", "Int"), Box(236, 248, 314, 132).rows(4)):
        y = row.centre[1]
        ui.text(f"pBMFont{name}", (250, y), 19, align="left")
        ui.text(f"pTtfSour{name}", (456, y), 19, VALUE, align="right")
        ui.text(f"pTtf{name}Arrow", (476, y), 19, MUTED)
        ui.text(f"pTtfDest{name}", (496, y), 19, GOOD, align="left", bold=True)
    ui.bitmap("pBMFontGrowth", (232, 222), 20)
    ui.sprite("pCommonBarNodeExpBg", "bar_back_300", (472, 222), size=(308, 24))
    ui.bar("pCommonBarNodeExp", (472, 222), 300, "blue", thick=True, back=None)
    ui.bitmap("pTtfGrowth", (472, 222), 17, WHITE_FONT)

    ui.text("pTtfTip", (400, 172), 18)
    ui.slider("pSlider", (400, 132), track="slider_bar")
    ui.sprite("sprSlider1", "slider_bar")
    ui.sprite("sprSlider2", "slider_bar")
    ui.sprite("sprButton1", "slider_thumb")
    for side, x, picture in (("Left", 258, "minus"), ("Right", 542, "plus")):
        ui.sprite(f"spr{side}BG", "glow", (x, 132), size=48, opacity=60)
        ui.item(f"p{side}MenuItem", picture, (x, 132))
    ui.nine_slice("sprPureSpiritBG", "value_plate", Box(172, 64, 116, 28))
    ui.sprite("sprPureSpiritIcon", "sign_pure_spirit", (178, 78), size=34, z=1)
    ui.bitmap("pTtfPureSpirit", (276, 78), 20, align="right")
    ui.button("pAddMenuItem", (340, 78), "pBMFontAdd", "wood", "small")
    ui.button("pTrainMenuItem", (556, 80), "pBMFontTrain", size="large")


def skill_learning():
    ui = Layout("LearnOrReplaceSkillLayer")
    framed(ui, ("scale9SpriteBg", None, "misCloseMenuItem"), Box(42, 22, 716, 420), "skills", label=False)
    ui.sprite("newSprite", None, visible=False, opacity=220, scale=1.15)

    shelf = ui.inner("scale9SpriteLeftTop", Box(66, 246, 410, 160)).box
    ui.bitmap("SkillBookLabel", (271, 387), 20)
    window = Box(97, 270, 348, 102)
    ui.slide_list(window, (68, 76))
    ui.sprite("LeftArrowSprite", "arrow_left", (84, 324), size=26)
    ui.sprite("RightArrowSprite", "arrow_right", (458, 324), size=26)
    ui.text("tipLabel", shelf.at(0.5, 0, dy=14), 14, MUTED)
    middle = (28, 28)
    ui.sprite("SkillBookIconSprite", None, anchor=(0, 0))
    ui.sprite("spriteShade", "quality_1", middle)
    ui.sprite("SkillBookIconFrameSprite", "item_frame", middle)
    ui.border("selectSprite", Box.around(middle, 60, 60), visible=False)
    ui.bitmap("NumLabel", (53, 10), 17, WHITE_FONT, align="right")
    ui.sprite("SkillBookBgSprite", "short_name_plate", (28, -14))
    ui.text("SkillBookNameLabel", (28, -14), 13, bold=True)

    # The slots lie on the rectangles that the screen takes drops in.
    ui.inner("scale9SpriteLeftBottom", Box(66, 98, 410, 140))
    ui.bitmap("HaveStudySkillLabel", (271, 218), 20)
    centres = [(x, 164) for x in (147, 231, 314, 397)]
    skill_slots(ui, centres)
    for number, at in enumerate(centres, 1):
        ui.sprite(f"Skill{number}BgSprite", "passive_slot" if number == 4 else "active_slot", at)
        ui.text(f"Skill{number}Label", (at[0], 116), 14, bold=True)

    ui.inner("scale9SpriteRight", Box(484, 46, 250, 360))
    ui.sprite("picBgSprite", "active_slot", (609, 362))
    ui.sprite("sprIcon", None, (609, 362))
    ui.nine_slice("nameBackgroundSprite", "name_plate", Box(509, 292, 200, 30))
    ui.text("nameLabel", (609, 307), 19, bold=True)
    page = ui.nine_slice("scale9SpriteRightInside", "cell", Box(492, 54, 234, 230)).box
    ui.text("SkillIntroduceLabel", page.inset(12, 10), 16, align="left", valign="top")

    ui.button("misBackMenuItem", (132, 68), "backBMF", "wood")
    ui.button("misReplaceMenuItem", (271, 68), "ReplaceBMF", "blue")
    ui.button("misStudyMenuItem", (410, 68), "StudyBMF")


def picker():
    ui = Layout("CommonSelectHeroLayer")
    # No title: the picker serves several callers.
    frame = ui.dialog("pBG", Box(98, 26, 600, 366))
    ui.close("pCancelMenuItem", frame)
    ui.menu("pMenu")
    ui.inner("pBG2", Box(122, 210, 552, 140))
    ui.scroll_menu("pHeroMenu", Box(155.5, 214, 485, 132), columns=5, vertical=False, first=(204, 293))
    ui.sprite("sprArrowLeft", "arrow_left", (139, 288), size=28)
    ui.sprite("sprArrowRight", "arrow_right", (657, 288), size=28)

    ui.inner("pBG3", Box(122, 96, 552, 108))
    columns = (134, 344, 510)
    signs = [
        ("Hp", "icon_health"),
        ("Str", "sign_strength"),
        ("Int", "sign_intelligence"),
        ("Soldier", "icon_soldiers"),
        ("Vit", "sign_vitality"),
        ("Lead", "sign_leadership"),
    ]
    for index, (name, _) in enumerate(signs):
        x, y = columns[index % 3], 182 - 32 * (index // 3)
        ui.text(f"pTtf{name}", (x + 12, y), 17, align="left")
    ui.text("pTtfSkillTip", (146, 118), 17, align="left")
    ui.text("pTtfSkill", (200, 118), 16, VALUE, align="left")

    ui.nine_slice("sprHeroNameBG", "name_plate", Box(222, 52, 190, 34))
    ui.text("pTtfHeroName", (317, 69), 22, bold=True)
    ui.button("pFunctionMenuItem", (500, 69), "pBMFontFunction")


history()
training()
purchase(Layout("HeroDialogLayer", 2), "ware_spirit", "Spirit", 5)
pure_spirit_purchase()
promotion()
skill_learning()
picker()
