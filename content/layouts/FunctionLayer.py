from baker.layout import *

ROWS = [
    {"mitBuild": "73", "mitHero": "06", "mitEquipment": "127", "mitBag": "04", "mitEditing": None},
    {"mitBattle": "09", "mitMap": "10", "mitRankingBattle": "08", "mitAskTripodMap": "312", "mitAchievement": "145"},
    {"mitInformation": "07", "mitFriend": "141", "mitRanking": "146", "mitFamousHers": "313", "mitSetting": None},
]

ui = Layout("FunctionLayer")
frame = ui.dialog("scale9SpriteBg", Box(120, 44, 560, 372))
ui.ribbon("sprTitle", frame, z=1)
ui.title("pBMFontTitle", frame, z=2)
ui.menu("menu", z=1)
ui.close("mitClose", frame)
for number, (row, buttons) in enumerate(zip(frame.box.inset(26, 30, 24).rows(3), ROWS), 1):
    ui.sprite(f"sprLine{number}", "divider", row.at(0.5, 0), size=(480, 8), opacity=150, visible=number < len(ROWS))
    for cell, (name, picture) in zip(row.columns(5), buttons.items()):
        ui.item(name, f"u_02_{picture}" if picture else f"function_{name[3:].lower()}", cell.at(0.5, 0.5, dy=9))
ui.bitmap("pBMFontCaption", (37, -9), 17, CAPTION_FONT, z=2)
ui.sprite("sprLock", "icon_lock", (60, 16), z=2)
ui.bitmap("haveNotRewardAchievement", (64, 58), 44, WHITE_FONT, color="#ffe14a", z=3)
