"""The hero screen with its attribute panel, and the soldier assignment."""

from baker.layout import *

# Beneath a hero screen's menu, which lies at 0, and above its shade, which lies here too but comes first.
UNDER_MENU = -1
SKILL_BUTTONS = ["misSkill1MenuItem", "misSkill2MenuItem", "misSkill3MenuItem", "misPhalanxMenuItem"]
ATTRIBUTE_SIGNS = {
    "CON": "sign_vitality",
    "LEAD": "sign_leadership",
    "STR": "sign_strength",
    "INT": "sign_intelligence",
    "SP": "icon_mana",
}


def figure(ui, caption, value, box, size=17):
    """A caption at the left of the box, and the value at its right."""
    ui.pair(caption, value, Box(box.left + 6, box.bottom, box.width - 6, box.height), size)


def skill_slots(ui, centres):
    for number, (button, at) in enumerate(zip(SKILL_BUTTONS, centres), 1):
        ui.item(button, "no_skill", at)
        ui.sprite(f"Skill{number}Shade", "quality_1", at, z=1)
        ui.sprite(f"SkillBookIconFrameSprite{number}", "item_frame", at, z=2)


def hero_screen():
    ui = Layout("HeroLayer")
    # The panels and the cell backgrounds lie beneath the menu, which the backgrounds are added after.
    frame = ui.dialog("scale9SpriteBg", Box(6, 4, 788, 450), z=UNDER_MENU)
    # The ribbon carries the title's words.
    ui.sprite("sprHeroTitle", "heroes_ribbon", frame.box.at(0.5, 1, dy=-4), z=1)
    ui.item("misCloseMenuItem", "close", (772, 446))

    for name, x, tone in (("PreOne", 72, "wood"), ("NextOne", 228, "wood"), ("Fire", 324, "red")):
        button = ui.button(
            "misGetAwayMenuItem" if name == "Fire" else f"mis{name}MenuItem", (x, 46), tone=tone, size="small"
        )
        ui.caption(f"{name}Label", button, 16, child=False)
    ui.text("CurHeroIndexTextLabel", (150, 57), 13, MUTED)
    ui.bitmap("CurHeroIndexLabel", (150, 39), 19)

    ui.inner("scale9SpriteSkillBg", Box(376, 344, 398, 76), z=UNDER_MENU)
    skill_slots(ui, [(418, 382), (484, 382), (550, 382), (628, 382)])
    ui.caption("StudyLabel", ui.button("misStudyMenuItem", (720, 382), size="small"), 16, child=False)

    ui.inner("scale9SpritePhalanxBg", Box(376, 26, 398, 310), z=UNDER_MENU)
    left, bottom, across, down, side = 398, 260, 96, 98, 62
    ui.strings(x=left, dx=across, y=bottom, dy=down)
    for row in range(3):
        for column in range(3):
            cell = Box(left + across * column, bottom - down * row + 3, side, side)
            name = f"{row + 1}{column + 1}"
            if name == "22":
                cell = Box.around(cell.at(0.5, 0.5, dy=-9), 80, 80)
                ui.sprite("HeroSprite", "no_hero", cell, size=80, z=1)
                ui.sprite("sprShade", "quality_1", cell, size=82, z=2)
                ui.sprite("SoldierPhalanx22Sprite", "glow", cell, size=130, z=UNDER_MENU)
                continue
            ui.sprite(f"SoldierPhalanx{name}Sprite", "slot_add", cell, size=side, z=UNDER_MENU)
            ui.item(f"misSoldierPhalanx{name}MenuItem", "nothing", cell, size=side)
            ui.sprite(f"SoldierPhalanx{name}MenuItem", "nothing")
            ui.sprite(f"SoldierPhalanx{name}MenuItemSelected", "nothing")
            ui.sprite(f"SoldierPhalanx{name}Shade", "quality_1", cell, size=side + 1, z=1)
            ui.bitmap(f"SoldierPhalanx{name}Label", cell.at(1, 0, -4, 11), 18, WHITE_FONT, align="right")
            ui.text(f"SoldierPhalanxName{name}Label", cell.at(0.5, 0, dy=-10), 11, bold=True)
    ui.text("CouldEditPhalanxLabel", (720, 310), 16, MUTED)
    ui.bitmap("PhalanxNumLabel", (726, 282), 26, align="right")
    ui.bitmap("PhalanxMaxNumLabel", (726, 282), 26, align="left")

    # The introduction of a held skill covers the formation.
    ui = Layout("HeroLayer", 1)
    ui.nine_slice("scale9SpritePhalanxBg", "panel_small", Box(374, 24, 402, 314))
    well = ui.inner("scale9SpriteRightInside", Box(392, 42, 366, 206)).box
    for index, picture in ((2, None), (3, "no_skill")):
        ui = Layout("HeroLayer", index)
        ui.sprite("sprIcon", picture, (428, 288))
        ui.nine_slice("nameBackgroundSprite", "name_plate", Box(472, 271, 280, 34))
        if not picture:
            ui.text("nameLabel", (612, 288), 22, bold=True)
            ui.text("introduceLabel", well.inset(14, 10), 17, align="left", valign="top")


def attribute_panel():
    ui = Layout("HeroInfoLayer")
    ui.inner("scale9SpriteBg", Box(26, 72, 342, 348))
    portrait = Box(38, 284, 124, 124)
    ui.sprite("headPicSprite", "no_hero", portrait, size=124)
    ui.sprite("sprShade", "quality_1", portrait, size=126)
    ui.item("misHead", "blank", portrait, size=124)
    for name, picture in (("Protected", "duty_defending"), ("InBattle", "duty_marching"), ("AskTripod", "duty_ruling")):
        ui.sprite(f"sprState{name}", picture, portrait.at(0, 1, 12, -12))

    ui.nine_slice("NameBGSprite", "name_plate", Box(172, 376, 184, 32))
    ui.text("NameLabel", (264, 392), 22, bold=True)
    ui.text("nameNumLabel", visible=False)
    figure(ui, "LevelLabel", "LevelNumLabel", Box(174, 334, 180, 26), 18)
    ui.text("EXPLabel", (180, 312), 15, align="left")
    ui.text("EXPNumLabel", (354, 312), 14, VALUE, align="right")
    ui.sprite("commonBarNodeExpBg", "bar_back_160", (264, 290), size=(182, 18))
    ui.bar("commonBarNodeExp", (264, 290), 175, "jade", back=None)

    rows = Box(40, 216, 314, 60).rows(2)
    figure(ui, "HPLabel", "HPNumLabel", rows[0], 18)
    figure(ui, "soldierLabel", "soldierNumLabel", rows[1], 18)
    cells = [cell for row in Box(40, 118, 314, 86).rows(3) for cell in row.columns(2, gap=12)]
    for name, cell in zip(["STR", "INT", "CON", "LEAD", "SP"], cells):
        figure(ui, f"{name}Label", f"{name}NumLabel", cell, 16)

    for button, caption, at, tone in (
        ("misExercise", "UpgradeLabel", (115, 97), "jade"),
        ("misImprove", "ImproveLabel", (279, 97), "blue"),
    ):
        ui.caption(caption, ui.button(button, at, tone=tone, scale=0.88), 18, child=False)
    ui.caption(
        "CallBackLabel", ui.button("misCallback", portrait.at(0.5, 0, dy=20), tone="red", size="small"), 16, child=False
    )


def soldier_assignment():
    ui = Layout("SelectedSoldierLayer")
    # The frame carries the title. The panels and the buttons' glows lie beneath the menu, which the glows are added
    # after.
    frame = Box(80, 36, 640, 406)
    ui.titled_dialog("scale9SpriteBg", frame, title="soldiers", z=UNDER_MENU)
    ui.close("miscloseMenuItem", frame)

    shelf = ui.inner("scale9SpriteLeft", Box(104, 60, 240, 344), z=UNDER_MENU).box
    window = shelf.inset(4, 30)
    ui.slide_list(window, (84, 116))
    ui.sprite("sprLeft", "arrow_up", shelf.at(0.5, 1, dy=-17))
    ui.sprite("sprRight", "arrow_down", shelf.at(0.5, 0, dy=17))
    ui.text("NoEnoughEditSoldierLabel", shelf.inset(20), 18, MUTED)
    # An entry is drawn at the size of a soldier's picture and enlarged as a whole.
    middle = (27.5, 27.5)
    ui.sprite("soldier", None, anchor=(0, 0), scale=84 / 55)
    ui.sprite("sprShade", "quality_1", middle)
    ui.sprite("sprFrame", "item_frame", middle, size=58)
    ui.border("soldierSelected", Box.around(middle, 58, 58), visible=False, z=1)
    ui.sprite("sprTypeSoldierBg", "item_name_plate", (27.5, -10), size=(66, 17))
    ui.text("label", (27.5, -10), 11, bold=True)

    ui.inner("scale9SpriteRight", Box(354, 212, 342, 192), z=UNDER_MENU)
    ui.inner("scale9SpriteRightInside", Box(354, 60, 342, 144), z=UNDER_MENU)
    ui.bitmap("NameLabel", (372, 376), 24, align="left")
    for name, row in zip(("HP", "ATK", "DEF", "SoldierNum"), Box(372, 224, 184, 130).rows(4)):
        figure(ui, f"{name}NameLabel", f"{name}NumLabel", row, 18)
    ui.strings(sprIcon_x=594, sprIcon_dx=26, sprIcon_y=302, sprIcon_dy=26, slider_x=425, slider_y=129)

    ui.text("SelectedNameLabel", (478, 178), 18, align="right")
    ui.nine_slice("InputBackgroudSprite", "value_plate", Box(488, 164, 90, 28))
    ui.bitmap("SelectedNumLabel", (533, 178), 22)
    for side, x, picture in (("Left", 386, "minus"), ("Right", 664, "plus")):
        ui.sprite(f"spr{side}BG", "glow", (x, 136), size=48, opacity=60, z=UNDER_MENU)
        ui.item(f"misSlider{side}MenuItem", picture, (x, 136))
    ui.item("misMaxMenuItem", "button_maximum", (450, 90))
    ui.button("misbianruMenuItem", (600, 90), "bianruBFM")


hero_screen()
attribute_panel()
soldier_assignment()
