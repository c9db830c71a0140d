from baker.layout import *

ui = Layout("PlayerInfoDialog")
frame = Box(130, 76, 540, 316)
ui.titled_dialog("pBG", frame)
portrait = ui.inner("pBG2", Box(156, 166, 160, 190)).box
facts = ui.inner("pBG3", Box(324, 166, 320, 190)).box
actions = ui.inner("pBG4", Box(156, 100, 488, 58)).box
ui.title("pBMFontPlayerInfo", frame)

ui.sprite("sprPlayerIconFrame", "card_frame", portrait.at(0.5, 0.5, dy=12), size=128)
ui.sprite("sprPlayerIcon", None, (45, 45))
ui.sprite("sprTruce", "truce_sign", portrait.at(0, 0, 32, 22))
ui.bitmap("pBMFontTruceTime", portrait.at(0, 0, 52, 22), 18, WHITE_FONT, align="left", color=GOOD)

for row, name in zip(facts.inset(18, 10).rows(4), ["Name", "Level", "Rank", "Prestige"]):
    ui.bitmap(f"pBMFont{name}", row, 20, align="left")
    ui.text(f"pTtf{name}", row.at(1, 0.5), 20, align="right")

ui.menu("pMenu")
ui.close("menuItemCancel", frame)
friend, write, visit, attack = actions.inset(4, 0).columns(4)
for name, caption, at, tone in [
    ("AddFriend", "Add", friend, "jade"),
    ("DeleteFriend", "Delete", friend, "wood"),
    ("Message", "Message", write, "blue"),
    ("Visit", "Visit", visit, "blue"),
    ("Attack", "Attack", attack, "red"),
]:
    ui.button(f"menuItem{name}", at, f"pBMFont{caption}", tone, scale=0.93)
