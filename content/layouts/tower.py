"""The tower's tab of the campaign, and its dialog that sells one more challenge."""

from baker.layout import *

TOWER = Box(44, 30, 210, 380)
RECORDS, OWN = Box(266, 322, 236, 88), Box(512, 322, 236, 88)
REWARDS, EXTRAS = Box(266, 164, 236, 148), Box(512, 164, 236, 148)
PORTRAIT = (149, 284)

ui = Layout("SkyLevelLayer.xml")
ui.inner("s9sBestRecordBg", RECORDS)
ui.bitmap("lbBestRecordPlayerTitle", RECORDS.at(0.5, 1, dy=-16), 17, CAPTION_FONT)
ui.text("lbBestRecordPlayerName", RECORDS.at(0.5, 1, dy=-40), 18, bold=True)
ui.bitmap("lbBestRecordTitle", (RECORDS.left + 16, RECORDS.bottom + 18), 16, CAPTION_FONT, align="left")
ui.text("lbBestRecord", (RECORDS.right - 16, RECORDS.bottom + 18), 17, VALUE, align="right", bold=True)
ui.inner("s9sPlayerRecordBg", OWN)
ui.bitmap("lbPlayerRecordTitle", (OWN.left + 16, OWN.top - 24), 16, CAPTION_FONT, align="left")
ui.text("lbPlayerRecord", (OWN.right - 16, OWN.top - 24), 17, VALUE, align="right", bold=True)
ui.bitmap("lbRemainTitle", (OWN.left + 16, OWN.bottom + 22), 16, CAPTION_FONT, align="left")
ui.text("lbRemain", (OWN.right - 16, OWN.bottom + 22), 17, VALUE, align="right", bold=True)

ui.nine_slice("s9sLevelInfoBg", "png/sky_tower.png", TOWER)
ui.nine_slice("s9sLevelForceBg", "panel_small", Box(94, 132, 110, 50))
ui.bitmap("lbSelectedLevel", (149, 396), 22, z=1)
ui.sprite("sprHeroIcon", "no_hero", PORTRAIT, 84)
ui.sprite("sprHeroBorder", "card_frame", PORTRAIT, 92)
ui.bitmap("lbHeroLevel", (110, 254), 18, CAPTION_FONT, align="left", z=1)
ui.sprite("sprHeroNameBg", "name_plate", (149, 218), (124, 26))
ui.text("lbHeroName", (149, 218), 16, bold=True)
ui.bitmap("lbLevelForceTitle", (149, 167), 14, CAPTION_FONT)
ui.text("lbLevelForce", (149, 146), 17, VALUE, bold=True)

ui.inner("s9sLevelRewardBg", REWARDS)
ui.bitmap("lbLevelRewardTitle", REWARDS.at(0.5, 1, dy=-16), 18)
for number, row in enumerate(Box(REWARDS.left + 16, REWARDS.bottom + 8, REWARDS.width - 32, 100).rows(3), 1):
    ui.bitmap(f"lbRewardTitle{number}", row.at(0, 0.5), 16, CAPTION_FONT, align="left")
    ui.text(f"lbReward{number}", row.at(1, 0.5), 17, VALUE, align="right", bold=True)
ui.inner("s9sExRewardBg", EXTRAS)
ui.bitmap("lbExRewardTitle", EXTRAS.at(0.5, 1, dy=-16), 16)
for number, x in enumerate((EXTRAS.left + 42, EXTRAS.left + 118, EXTRAS.left + 194), 1):
    at = (x, EXTRAS.bottom + 70)
    ui.sprite(f"sprRewardItemBg{number}", "slot", at, 52)
    ui.sprite(f"sprRewardItemIcon{number}", at=at, size=48, z=1)
    ui.sprite(f"sprRewardItemColor{number}", at=at, size=52, z=2)
    ui.sprite(f"sprRewardItemBorder{number}", "item_frame", at, 54, z=3)
    ui.sprite(f"sprRewardItemNameBg{number}", "name_plate", (x, EXTRAS.bottom + 24), (72, 22), color=ITEM_PLATE)
    ui.text(f"lbRewardItemName{number}", (x, EXTRAS.bottom + 24), 12, bold=True, z=1)

ROW = 122
ui.bitmap("lbSelectLevelCostBg", (286, 74), 16, CAPTION_FONT, align="left")
ui.text("lbSelectLevelCost", (486, 74), 18, VALUE, align="right", bold=True)
ui.sprite("sprMoneyIcon", "icon_cash", (502, 74), 24)
ui.menu("menu", z=1)
ui.item("itmPreLevel", "step_left", (280, ROW))
ui.item("itmNextLevel", "step_right", (576, ROW))
ui.slider("ccsSelectLevel", (428, ROW), minimum=1, maximum=100, sprites=("sprSlider1", "sprSlider2", "sprSliderButton"))
ui.sprite("sprSliderLeft", "tower_ground", (311, ROW + 26), 26)
ui.sprite("sprSliderRight", "tower_summit", (545, ROW + 26), 26)
ui.item("itmStartLevel", "button_red_large", (680, 100))
ui.bitmap("lbStartLevel", (680, 100), 24, CAPTION_FONT, z=2)

WARNING, WARNING_WELL = Box(194, 112, 412, 242), Box(218, 186, 364, 136)
ui = Layout("AddChallengeChanceDialog.xml")
ui.dialog("s9sDlgBg", WARNING)
ui.inner("s9sContentBg", WARNING_WELL)
ui.text("lbContent", WARNING_WELL.inset(14, 4, 30), 20)
ui.sprite("sprMoney", "icon_cash", (400, 204), 30)
ui.menu("menu")
for name, x, tone, caption in (("Confirm", 490, "jade", "Buy"), ("Cancel", 310, "wood", "Cancel")):
    ui.bitmap(
        f"lb{name}", (x, 156), 20, CAPTION_FONT, label=caption, parent=ui.button(f"itm{name}", (x, 156), tone=tone)
    )
