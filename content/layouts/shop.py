"""The shop, its purchase dialog and the recharge dialog."""

from baker.layout import *

# The window reaches up behind its tabs, which carry their words.
ui = Layout("ShopLayer")
frame = ui.dialog("pBG", Box(58, 10, 684, 462))
TABS_Y = 446
shelf = ui.inner("pBG2", Box(82, 92, 400, 318), parent=frame).box
# The code puts the description's top-left corner at (502, 300).
details = ui.inner("pBG3", Box(490, 92, 228, 318), parent=frame).box
footer = ui.inner("pBG4", Box(82, 32, 636, 54), parent=frame).box

ui.menu("pShopTypeMenu")
for index, name in enumerate(["Hot", "Item", "Equipment", "Treasure", "Gold"]):
    ui.item(f"p{name}MenuItem", f"shop_tab_{name.lower()}", (146 + 116 * index, TABS_Y))
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
ui.button("pBuyMenuItemSprite", details.at(0.5, 0, dy=40), "pBMFontBuy", size="large")
ui.button("pRechargeMenuItem", (details.centre[0], footer.centre[1]), "pBMFontRecharge", "blue")

ui.scroll_menu("pCommodityMenu", shelf.inset(4, 7), 4, 2, vertical=False, paged=True)
page = ui.sprite("sprPageBG", "shop_page_plate", (shelf.centre[0], footer.centre[1]))
ui.bitmap("pBMFontPageCount", page, 18, WHITE_FONT)
ui.sprite("sprArrowLeft", "arrow_left", (shelf.centre[0] - 62, footer.centre[1]))
ui.sprite("sprArrowRight", "arrow_right", (shelf.centre[0] + 62, footer.centre[1]))

pedestal = ui.sprite("sprIconBG", "shop_pedestal", details.at(0.5, 1, dy=-41))
ui.sprite("sprCommodityIcon", None, pedestal, scale=1.1)
ui.text(
    "pTtfCommodityName", ui.sprite("sprCommodityNameBG", "shop_title_plate", details.at(0.5, 1, dy=-91)), 17, bold=True
)

# A card.
ui.sprite("sprBG", "shop_card")
ui.sprite("sprIcon", None, (46, 95), scale=1.16)
ui.sprite("sprIconShade", None, (46, 95), scale=1.18)
ui.sprite("sprNameBG", "shop_name_plate", (46, 46))
ui.text("pTtfName", (46, 46), 13, bold=True)
ui.sprite("sprCashIcon", None, (22, 19), scale=0.72)
ui.text("pTtfPrice", (78, 19), 16, VALUE, "right", bold=True)
ui.sprite("sprSpecialIcon", None, (22, 126))
ui.bitmap("pBMFontCount", (74, 75), 18, WHITE_FONT, "right")
ui.border("pBorder", Box(0, 0, 92, 140), z=2)

ui = Layout("BuyDialog")
frame = ui.dialog("sprBG", Box(170, 84, 460, 312))
good = ui.inner("sprBG2", Box(196, 232, 408, 138), parent=frame).box
steps = ui.inner("sprBG3", Box(196, 166, 408, 58), parent=frame).box
ui.menu("pMenu")
ui.button("pCancelMenuItem", (310, 132), "pBMFontCancel", "wood")
ui.button("pConfirmMenuItem", (490, 132), "pBMFontConfirm")
for name, look, dx in [("Min", "buy_min", -140), ("Sub", "minus", -76), ("Add", "plus", 76), ("Max", "buy_max", 140)]:
    ui.item(f"p{name}MenuItemSprite", look, steps.at(0.5, 0.5, dx))
count = Box.around(steps.centre, 84, 36)
ui.sprite("sprCountBG", "buy_count_box", count)
ui.field("pTtfCount", count.inset(4, 2), 20, align="centre", content="1", digits=True)
ui.strings(countValidRect=count)

ui.sprite("sprIconFrame", "item_frame", good.at(0, 0.5, 104, 16), scale=1.25)
ui.sprite("sprShade", None, (30, 30))
ui.sprite("sprIcon", None, (30, 30))
ui.sprite("sprNameBG", "shop_title_plate", (30, -18), scale=0.72)
ui.text("pTtfName", (30, -18), 13, bold=True)
for number, (row, name) in enumerate(zip(Box(410, 252, 178, 98).rows(2), ["Price", "TotalPrice"]), 1):
    ui.bitmap(f"pBMFont{name}Tip", row, 20, align="left")
    ui.sprite(f"sprMoneyIcon{number}", None, row.at(0, 0.5, 76))
    ui.text(f"pTtf{name}", row.at(0, 0.5, 96), 20, VALUE, "left", bold=True)

ui = Layout("RechargeDialog")
frame = ui.dialog("pBG", Box(165, 14, 470, 430))
well = ui.inner("pBG2", Box(190, 40, 420, 308)).box
ui.sprite("sprRechargeTitle", "recharge_title", frame.box.at(0.5, 1, dy=-4), z=1)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
notice = Box(190, 356, 420, 50)
ui.sprite("sprExplainBG", "recharge_notice", notice)
ui.text("pTtfExplain", Box(notice.left + 54, notice.bottom + 2, 356, 46), 17, DARK, "left")
ui.scroll_menu("pRechargeMenu", well.inset(8, 18), rows=4)
ui.sprite("sprArrowUp", "arrow_up", well.at(0.5, 1, dy=-9), size=24, visible=False)
ui.sprite("sprArrowDown", "arrow_down", well.at(0.5, 0, dy=9), size=24, visible=False)

# A row.
ui.item("pMenuItemSprite", "recharge_row", pressed="recharge_row")
ui.menu("pBuyMenu", z=2)
# The button carries its word.
ui.item("pRechargeMenuItemSprite", "recharge_buy_button", (332, 32))
ui.sprite("sprCashIcon", None, (40, 32))
ui.bitmap("pBMFontCash", (78, 32), 24, align="left", z=1)
ui.bitmap("pBMFontPrice", (276, 32), 20, WHITE_FONT, "right")
