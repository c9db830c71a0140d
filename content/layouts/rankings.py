"""The leaderboards and the famous heroes."""

from baker.layout import *

FRAME = Box(20, 10, 760, 436)
LOW_FRAME = Box(20, 8, 760, 422)  # leaves room for tabs on its top edge

# The leaderboards: the tabs of the five kinds on the top edge, the first three above the list, the own ranks beside it.
ui = Layout("RankingListLayer")
frame = ui.dialog("pBG", LOW_FRAME)
ui.menu("pMenu")
ui.menu("pRankingTypeMenu")
for x, (name, picture) in zip(
    range(98, 760, 132),
    (
        ("pLvRankingMenuItem", "level"),
        ("pCoinMenuItem", "gold"),
        ("pPVPMenuItem", "victories"),
        ("pAchievementMenuItem", "deeds"),
        ("pBattleMenuItem", "campaign"),
    ),
):
    ui.item(name, f"tab_rank_{picture}", (x, 448), pressed=f"tab_rank_{picture}_selected")
ui.close("pCancelMenuItem", frame)
LIST = Box(40, 30, 470, 180)
ui.inner("pBG2", Box(36, 26, 500, 216))
ui.inner("pBG3", Box(548, 26, 212, 216))
for index, (number, x) in enumerate(zip(("First", "Second", "Third"), (40, 284, 528))):
    ui.inner(f"pBG{4 + index}", Box(x - 4, 250, 240, 158))
    panel = ui.sprite(f"spr{number}PlayerIconBG", f"ranking_podium_{index + 1}", (x + 116, 329))
    ui.sprite(f"spr{number}NameBG", "name_plate", (x + 170, 362), (104, 26), parent=panel)
    ui.sprite(
        "sprFristIcon" if number == "First" else f"spr{number}Icon", "u_05_00_01", (x + 62, 329), 84, parent=panel
    )
    ui.text(f"pTtf{number}Name", (x + 170, 362), 16, bold=True, parent=panel)
    ui.bitmap(f"pBMFont{number}Value", (x + 170, 316), 26, parent=panel)
HEADER = 224
ui.bitmap("pBMFontOtherPlayerRanking", (LIST.left + 30, HEADER), 17, CAPTION_FONT)
ui.bitmap("pBMFontOtherPlayerName", (LIST.left + 80, HEADER), 17, CAPTION_FONT, align="left")
ui.bitmap("pBMFontOtherPlayerRankingType", (LIST.left + 430, HEADER), 17, CAPTION_FONT, align="right")
ui.scroll_menu("pRankingMenu", LIST, rows=5)
ui.sprite("sprArrowUp", "arrow_up", (LIST.right + 12, LIST.top - 14), 24)
ui.sprite("sprArrowDown", "arrow_down", (LIST.right + 12, LIST.bottom + 14), 24)
ui.bitmap("pBMFontMyRanking", (654, HEADER), 19)
own = Box(560, 62, 188, 146)
for row, (caption, value) in zip(
    own.rows(5),
    (
        ("pBMFontLMyLv", "pTtfMyLvRank"),
        ("pTtfLMyPrestige", "pTtfMyPrestigeRank"),
        ("pTtfLMyPVP", "pTtfMyPVPRank"),
        ("pTtfLMyAchievement", "pTtfMyAchievementRank"),
        ("pTtfLMyBattle", "pTtfMyBattleRank"),
    ),
):
    ui.bitmap(caption, row.at(0, 0.5), 16, CAPTION_FONT, align="left")
    ui.text(value, row.at(1, 0.5), 17, VALUE, align="right", bold=True)
ui.text("pTtfRefreshTime", (654, 42), 12, MUTED, width=190)

# One row of the list, in its own points.
ui = Layout("RankingListLayer", 1)
ui.item("pRankingMenuItem")
ui.sprite("sprBG", "ranking_row", anchor=(0, 0))
ui.text("pTtfRank", (30, 16), 16, VALUE, bold=True)
ui.text("pTtfName", (72, 16), 16, align="left", bold=True)
ui.text("pTtfValue", (428, 16), 16, VALUE, align="right", bold=True)

# The famous heroes: the chosen hero under an arch at the left, the list at the right.
ui = Layout("FamousHeroLayer")
frame = ui.dialog("pBG", LOW_FRAME)
ui.sprite("sprBGHead", "famous_ribbon", LOW_FRAME.at(0.5, 1, dy=-2), z=2)
ui.menu("pMenu")
ui.menu("pHeroEquipmentMenu")
ui.close("pCancelMenuItem", frame)
ui.nine_slice("pBG2", "famous_stage", Box(34, 130, 248, 270))
ui.inner("pBG3", Box(294, 80, 470, 330))
ui.sprite("sprNameBG", "name_plate", (158, 382), (170, 28))
ui.text("pTtfHeroName", (170, 382), 18, bold=True)
ui.bitmap("pBMFontLv", (92, 382), 20, CAPTION_FONT)
for x, (name, background, caption) in zip(
    range(58, 300, 48),
    (
        ("pWeaponMenuItem", "sprWeaponBG", "pTtfWeapon"),
        ("pHelmMenuItem", "sprHelmBG", "pTtfHelm"),
        ("pArmorMenuItem", "sprArmorBG", "pTtfArmor"),
        ("pMountsMenuItem", "sprMountsBG", "pTtfMounts"),
    ),
):
    item = ui.item(name, "item_frame", (x, 102), size=44)
    ui.sprite(background, "slot", (x, 102), 44, z=-3, parent=item)
    ui.text(caption, (x, 72), 14, MUTED, parent=item)
ui.item("pSkillsMenuItem", "icon_book", (250, 102), size=40)
ui.button("pAddFriendMenuItem", (94, 40), "pBMFontAddFriend", "jade", "small")
ui.button("pMyPositionMenuItem", (218, 40), "pBMFontMyPosition", "wood", "small")
HEADER = 392
ui.bitmap("pBMFontRankTip", (326, HEADER), 16, CAPTION_FONT)
ui.bitmap("pBMFontPlayerNameTip", (380, HEADER), 16, CAPTION_FONT, align="left")
ui.bitmap("pBMFontHeroNameTip", (574, HEADER), 16, CAPTION_FONT)
ui.bitmap("pBMFontFightingTip", (700, HEADER), 16, CAPTION_FONT)
LIST = Box(298, 88, 440, 286)
ui.scroll_menu("pRankingMenu", LIST, rows=6)
ui.sprite("sprArrowUp", "arrow_up", (752, LIST.top - 14), 22)
ui.sprite("sprArrowDown", "arrow_down", (752, LIST.bottom + 14), 22)
info = ui.nine_slice("sprMyInfoBG", "panel_inner", Box(294, 24, 470, 48))
ui.bitmap("pBMFontMyRankTip", (310, 48), 17, CAPTION_FONT, align="left")
ui.text("pMyHeroRank", (540, 48), 18, VALUE, align="right", bold=True)
ui.bitmap("pBMFontMyHeroFightingTip", (590, 48), 17, CAPTION_FONT, align="left")
ui.text("pMyHeroFighting", (748, 48), 18, VALUE, align="right", bold=True)
# The two pop-ups open closed.
popup = ui.nine_slice("pEquipmentInfoBG", "panel_small", Box(250, 140, 300, 200), visible=False)
ui.sprite("sprEquipNameBG", "header", (400, 308), parent=popup)
ui.text("pTtfHeroEquipName", (400, 308), 18, bold=True, parent=popup)
ui.text("pTtfHeroEquipInfo", Box(266, 152, 268, 136), 15, parent=popup)
ui.nine_slice("pSkillsInfoBG", "panel_small", Box(200, 160, 400, 150), visible=False)
ui.constants(sprFramePosParamA=62, sprFramePosParamB=92, sprFramePosParamC=84)
# A skill of the pop-up, in the frame's own points; the code places the frame.
ui.sprite("sprSkillFrame", "item_frame", (0, 0))
ui.sprite("sprSkillIcon", "no_skill", (0, 0))
ui.sprite("sprSkillShade", "quality_1", (0, 0))
ui.sprite("sprSkillNameBG", "name_plate", (30, -14))
ui.text("pTtfSkillName", (30, -14), 13, bold=True)

# One entry of the list, in its own points.
ui = Layout("FamousHeroLayer", 1)
ui.item("pRankingMenuItem")
# Inside the row, which is as wide as the list that clips it.
ui.border("pBorder", Box.around((220, 22), 434, 40), z=3)
ui.sprite("sprMenuItemBG", "famous_row", anchor=(0, 0))
ui.sprite("sprRankIcon", "u_01_433", (28, 22), 36)
ui.bitmap("pBMFontRank", (28, 22), 22)
ui.sprite("sprVipIcon", "vip_1", (84, 22), 0.8)
ui.text("pTtfPlayerName", (116, 22), 16, align="left", bold=True)
ui.text("pTtfMenuItemHeroName", (278, 22), 16, bold=True)
ui.text("pTtfHeroFighting", (404, 22), 16, VALUE, bold=True)
