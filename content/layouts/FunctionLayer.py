from baker.layout import *
from content.art.shared.faces import Face

ROWS = [
    {"mitBuild": "73", "mitHero": "06", "mitEquipment": "127", "mitBag": "04", "mitEditing": None},
    {"mitBattle": "09", "mitMap": "10", "mitRankingBattle": "08", "mitAskTripodMap": "312", "mitAchievement": "145"},
    {"mitInformation": "07", "mitFriend": "141", "mitRanking": "146", "mitFamousHers": "313", "mitSetting": None},
]
CAPTIONS = {
    **{"mitBuild": "Build", "mitHero": "Heroes", "mitEquipment": "Forge", "mitBag": "Bag", "mitEditing": "Rearrange"},
    **{"mitBattle": "Campaign", "mitMap": "World", "mitRankingBattle": "Arena", "mitAskTripodMap": "Conquest"},
    **{"mitAchievement": "Deeds", "mitInformation": "Mail", "mitFriend": "Friends", "mitRanking": "Rankings"},
    **{"mitFamousHers": "Legends", "mitSetting": "Settings"},
}
# From the centre of a button to its caption, under it.
CAPTION_DROP = 46

ui = Layout("FunctionLayer")
PANEL = Box(120, 44, 560, 372)
# The panel carries each button's caption, the ribbon the title.
face = Face(PANEL)
places = {}
for row, buttons in zip(PANEL.inset(26, 30, 24).rows(3), ROWS):
    for cell, name in zip(row.columns(5), buttons):
        places[name] = cell.at(0.5, 0.5, dy=9)
        face.words((places[name][0], places[name][1] - CAPTION_DROP), CAPTIONS[name], 17)
frame = ui.nine_slice("scale9SpriteBg", face.declare("png/functions_panel.png"), PANEL)
ui.sprite("sprTitle", Face.declare_ribbon("png/functions_title.png", "Your Realm"), PANEL.at(0.5, 1, dy=-4), z=1)
ui.menu("menu", z=1)
ui.close("mitClose", frame)
for number, (row, buttons) in enumerate(zip(PANEL.inset(26, 30, 24).rows(3), ROWS), 1):
    ui.sprite(f"sprLine{number}", "divider", row.at(0.5, 0), size=(480, 8), opacity=150, visible=number < len(ROWS))
    for name, picture in buttons.items():
        ui.item(name, f"u_02_{picture}" if picture else f"function_{name[3:].lower()}", places[name])
ui.bitmap("haveNotRewardAchievement", (64, 58), 44, WHITE_FONT, color="#ffe14a", z=3)
