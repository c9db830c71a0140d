"""The refinement, the second tab of a state's window, below the window's own tabs."""

from baker.layout import *

ui = Layout("ForgingLayer.xml")
for side, x in (("Before", 50), ("After", 310)):
    well = ui.inner(f"s9sAttr{side}Bg", Box(x, 206, 200, 196)).box
    ui.nine_slice(f"sprEquip{side}NameBg", "name_plate", Box(well.left + 12, well.top - 38, 176, 26), color=ITEM_PLATE)
    ui.text(f"lbEquip{side}Name", (well.centre[0], well.top - 25), 15, bold=True)
    icon_at = (well.centre[0], well.top - 86)
    ui.sprite(f"sprEquipIcon{side}Bg", "slot", icon_at)
    ui.sprite(f"sprEquipIcon{side}", None, icon_at)
    ui.sprite(f"sprEquipIcon{side}Color", "quality_1", icon_at)
    ui.text(f"lbEquip{side}Info", Box(well.left + 12, well.bottom + 6, 176, 64), 12, align="left", valign="top")
ui.sprite("sprEquipIconBeforeDec", "item_frame", (150, 316))
ui.sprite("sprEquipIconAfterDec", "forge_furnace", (280, 304))

ui.text("lbForgingTimeTipOccupy", (56, 190), 13, MUTED, align="left")
ui.text("lbForgingTimeTipNormal", (56, 172), 13, MUTED, align="left")
ui.text("lbAccelerationTipOccupy", (316, 190), 13, MUTED, align="left")
ui.text("lbAccelerationTipNormal", (316, 172), 13, MUTED, align="left")

ui.bitmap("lbForgingTimeTitle", (128, 140), 18, CAPTION_FONT)
ui.text("lbForgingTime", (128, 114), 18, VALUE)
ui.menu("menu")
ui.button("itmForgingButton", (128, 64))
ui.bitmap("lbForgingButton", (128, 64), 20, CAPTION_FONT, z=2)

ui.inner("s9sAccelerationBg", Box(236, 36, 284, 122))
ui.bitmap("lbAccelerationTitle", (378, 140), 18, CAPTION_FONT)
ui.sprite("sprSteelIconBg", "slot", (272, 100), size=40)
ui.sprite("sprSteelIcon", None, (272, 100), size=36)
ui.sprite("sprSteelDec", "item_frame", (272, 100), size=42)
ui.text("lbAccelerationSteel", (300, 110), 15, align="left")
ui.sprite("sprAccelerationMoneyIcon", "icon_cash", (310, 80), size=22)
ui.text("lbAccelerationMoney", (326, 80), 15, align="left")
ui.button("itmAcceleration", (456, 76), size="small")
ui.bitmap("lbAccelerationButton", (456, 76), 16, CAPTION_FONT, z=2)

ui.inner("s9sEquipListBg", Box(534, 36, 226, 366))
ui.text("lbEquipSelectTip", Box(544, 352, 206, 44), 13, MUTED)
ui.scroll_menu("listEquip", Box(544, 44, 206, 300), columns=2, rows=3)

cell = Layout("ForgingEquipItem.xml")
cell.sprite("sprite", "forge_cell")
cell.sprite("sprEquipIconBg", "slot", (48, 58))
cell.sprite("sprEquipIcon", None, (48, 58))
cell.sprite("sprEquipIconColor", "quality_1", (48, 58))
cell.sprite("sprEquipIconDec", "item_frame", (48, 58))
cell.sprite("sprNameBg", "short_name_plate", (48, 15), size=(84, 20), color=ITEM_PLATE)
cell.text("lbName", (48, 15), 12, bold=True)
