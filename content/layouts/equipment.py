"""The equipment screen, its strengthen and shift dialogs."""

from baker.layout import *

ICON = (28, 28)
PREVIEW = Box(60, 172, 200, 196)  # one hero in view; the step between heroes is the width


def equipment_cell(ui):
    """A piece in a list, in the coordinates of its slot."""
    ui.item("pEquipmentMenuItem", "slot")
    ui.sprite("sprEquipmentIcon", None, ICON)
    ui.sprite("sprShade", "quality_1", ICON)
    ui.sprite("sprEquipmentNameBG", "short_name_plate", (28, -12), size=(68, 20), color=ITEM_PLATE)
    ui.text("pTtfEquipmentName", (28, -12), 12, bold=True)
    ui.border("pBorder", Box.around((0, 0), 64, 64))


def screen():
    ui = Layout("EquipLayer")
    frame = ui.dialog("pBG", Box(18, 10, 764, 440))
    ui.sprite("sprBGHead", "equipment_banner", frame.box.at(0.5, 1, dy=-2), z=1)
    ui.inner("pBG2", Box(34, 26, 262, 392))
    ui.inner("pBG3", Box(304, 232, 228, 186))
    ui.inner("pBG4", Box(538, 232, 228, 186))
    ui.inner("pBG5", Box(304, 84, 462, 140))

    ui.nine_slice("sprNameBG", "name_plate", Box(62, 380, 206, 30))
    ui.text("pTtfHeroLv", (165, 395), 17, bold=True)
    ui.bitmap("pBMFontLv", (165, 364), 18, WHITE_FONT)
    ui.scroll_menu("pHeroSkeletonMenu", PREVIEW, columns=1, rows=1, vertical=False)
    ui.constants(skeletonDistance=PREVIEW.width)
    ui.item("pPointMenuItem", "hero_stage")

    ui.menu("pHeroEquipmentMenu")
    for index, (item, background, caption, picture) in enumerate(
        (
            ("pWeaponMenuItem", "sprWeaponBG", "pTtfWeapon", "slot_weapon"),
            ("pHelmMenuItem", "sprHelmBG", "pTtfHelm", "slot_helm"),
            ("pArmorMenuItem", "sprArmorBG", "pTtfArmor", "slot_armour"),
            ("pMountsMenuItem", "sprMountsBG", "pTtfMounts", "slot_mount"),
        )
    ):
        at = (72 + 62 * index, 124)
        ui.item(item, "slot_area", at)
        ui.sprite(background, picture, ICON)
        ui.bitmap(caption, (28, -12), 15, CAPTION_FONT)

    for side, well, lock in (
        ("Hero", Box(304, 232, 228, 186), "sprHeroEquipLock"),
        ("Bag", Box(538, 232, 228, 186), "sprBagEquipLock"),
    ):
        plate = "sprEquipNameBG" if side == "Hero" else "sprBagEquipNameBG"
        ui.nine_slice(plate, "name_plate", Box(well.left + 12, well.top - 40, well.width - 24, 28), color=ITEM_PLATE)
        ui.text(f"pTtf{side}EquipName", (well.centre[0], well.top - 26), 15, bold=True)
        ui.text(
            f"pTtf{side}EquipInfo",
            Box(well.left + 14, well.bottom + 34, well.width - 28, 104),
            13,
            align="left",
            valign="top",
        )
        ui.sprite(lock, "icon_lock", (well.right - 24, well.top - 26), size=20, visible=False)
    ui.sprite("sprIcon", "icon_tick", (324, 392), size=20)
    ui.text("pTtfDescribe", Box(552, 238, 200, 34), 12, MUTED, align="left", valign="top")

    ui.scroll_menu("pBagEquipmentMenu", Box(330, 104, 410, 100), columns=6, rows=1, vertical=False, first=(359, 168))
    ui.sprite("sprArrowLeft", "arrow_left", (318, 160), size=24)
    ui.sprite("sprArrowRight", "arrow_right", (752, 160), size=24)
    ui.text("pTtfTip", Box(330, 120, 410, 80), 16, MUTED, label="tip5")
    equipment_cell(ui)

    ui.menu("pMenu")
    ui.close("pCancelMenuItem", frame)
    for (name, caption), x in zip(
        (
            ("pEquipMenuItem", "pBMFontEquip"),
            ("pDismountMenuItem", "pBMFontDismount"),
            ("pStrengthenMenuItem", "pBMFontStrengthen"),
            ("pShiftMenuItem", "pBMFontShift"),
        ),
        (366, 484, 602, 720),
    ):
        # One size for the row, small enough for "Strengthen".
        item = ui.button(name, (x, 50), None, "jade" if caption != "pBMFontDismount" else "wood", "small")
        ui.caption(caption, item, 14)
    ui.button("pOnMenuItem", (104, 50), "pBMFontOn", "blue", "small")
    ui.button("pNextMenuItem", (226, 50), "pBMFontNext", "blue", "small")


def strengthen():
    ui = Layout("EquipmentStrengThenLayer")
    ui.dialog("pBG", Box(130, 44, 540, 392))
    ui.inner("pBG4", Box(150, 300, 500, 116))
    ui.sprite("sprEquipmentIconFrame", "slot_large", (220, 358))
    ui.sprite("sprEquipmentIcon", None, (45, 45), size=72)
    ui.sprite("sprEquipmentShade", "quality_1", (45, 45), size=76)
    ui.text("pTtfStrengthenInfo", Box(290, 312, 350, 92), 17, align="left", valign="centre")
    for number, (left, name, plate) in enumerate(
        ((150, "pTtfBaseNameAndLv", "sprNameBG"), (430, "pTtfStrengthenNameAndLv", "sprNameBG2")), 2
    ):
        well = ui.inner(f"pBG{number}", Box(left, 112, 220, 176)).box
        ui.nine_slice(plate, "name_plate", Box(well.left + 10, well.top - 38, well.width - 20, 28), color=ITEM_PLATE)
        ui.text(name, (well.centre[0], well.top - 24), 15, bold=True)
        info = "pTtfBaseInfo" if number == 2 else "pTtfStrengInfo"
        ui.text(info, Box(well.left + 14, well.bottom + 10, well.width - 28, 112), 13, align="left", valign="top")
    ui.sprite("sprArrow", "arrow_right", (400, 200), size=36)
    ui.menu("pMenu")
    ui.button("pCancelMenuItem", (316, 76), "pBMFontCancel", "wood")
    ui.button("pStrengthenMenuItem", (484, 76), "pBMFontStrengthen")


def shift():
    ui = Layout("EquipmentShiftLayer")
    ui.dialog("pBG", Box(110, 20, 580, 420))
    ui.inner("pBG2", Box(130, 262, 540, 156))
    ui.inner("pBG3", Box(130, 120, 540, 136))
    for frame, background, x in (
        ("sprSourceEquipmentFrame", "sprSourceEquipmentBG", 230),
        ("sprTargetEquipmentFrame", None, 570),
    ):
        ui.sprite(frame, "slot_large", (x, 356))
        if background:
            ui.sprite(background, "glow", (45, 45), size=100, opacity=60)
    for stem in ("Source", "Target"):
        ui.sprite(f"spr{stem}EquipmentIcon", None, (45, 45), size=72)
        ui.sprite(f"spr{stem}EquipmentShade", "quality_1", (45, 45), size=76)
    ui.bitmap("pBMFontSourceEquipmentLv", (230, 290), 18, CAPTION_FONT)
    ui.bitmap("pBMFontShiftLv", (570, 290), 18, CAPTION_FONT)
    ui.sprite("sprArrow", "arrow_right", (400, 372), size=36)
    ui.sprite("sprShiftStoneEquipmentFrame", "slot", (400, 310))
    ui.sprite("sprShiftStone", "item_431001", ICON)
    ui.sprite("sprShiftStoneBG", "glow", ICON, size=70, opacity=50)
    ui.scroll_menu("pBagEquipmentMenu", Box(160, 132, 480, 114), columns=6, rows=1, vertical=False, first=(200, 200))
    ui.sprite("sprArrowLeft", "arrow_left", (146, 190), size=24)
    ui.sprite("sprArrowRight", "arrow_right", (654, 190), size=24)
    equipment_cell(ui)
    ui.text("pTtfTip1", (400, 106), 13, MUTED, width=520)
    ui.text("pTtfTip2", (400, 88), 13, MUTED, width=520)
    ui.menu("pMenu")
    ui.button("pCancelMenuItem", (316, 48), "pBMFontCancel", "wood", "small")
    ui.button("pShiftMenuItem", (484, 48), "pBMFontShift", "jade", "small")


screen()
strengthen()
shift()
