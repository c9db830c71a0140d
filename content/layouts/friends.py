"""The friend list, the player search and the invitation code."""

from baker.layout import *

ui = Layout("FriendLayer")
frame = ui.dialog("pBG", Box(40, 14, 720, 432))
listing = ui.inner("pBG2", Box(62, 96, 330, 310)).box
panel = ui.inner("pBG3", Box(400, 96, 338, 310)).box
# The ribbon carries the title's words.
ui.sprite("sprBGHead", "friends_ribbon", frame.box.at(0.5, 1, dy=-4), z=1)
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
buttons = Box(62, 30, 676, 58).columns(5, gap=10)
for column, (name, tone) in zip(
    buttons,
    [("AddFriend", "jade"), ("Message", "blue"), ("DelFriend", "wood"), ("Visit", "blue"), ("FriendHero", "blue")],
):
    ui.button(f"p{name}MenuItem", column, f"pBMFont{name}", tone)

ui.scroll_menu("pFriendMenu", Box(listing.left + 15, listing.bottom + 11, 300, 288), rows=4)
ui.sprite("sprArrowUp", "arrow_up", listing.at(0.5, 1, dy=-8), size=22, visible=False)
ui.sprite("sprArrowDown", "arrow_down", listing.at(0.5, 0, dy=8), size=22, visible=False)
ui.text("pTtfTip", Box(listing.left + 24, listing.bottom + 90, listing.width - 48, 130), 18, MUTED, "centre")

frame_at = panel.at(0, 1, 78, -70)
ui.sprite("sprFriendIconFrame", "card_frame", frame_at, size=100)
ui.sprite("sprFriendIcon", None, (45, 45))
ui.sprite("sprVipIcon", None, (45, -6), scale=46 / 54)
ui.sprite("sprLvBG", "value_plate", (-14, 10), size=(50, 22))
ui.bitmap("pBMFontLv", (frame_at[0] + 36, frame_at[1] - 39), 16, WHITE_FONT)
name_at = panel.at(0, 1, 232, -48)
ui.sprite("sprNameBG", "hero_name_plate", name_at, size=(170, 34))
ui.text("pTtfFriendName", name_at, 18, PLAIN, bold=True)
for row, name in zip(panel.inset(22, 152, 24).rows(3), ["PlayerRank", "PlayerCityLevel", "PlayerHeroCount"]):
    ui.bitmap(f"pBMFont{name}Tip", row.at(0, 0.5), 20, CAPTION_FONT, align="left")
    ui.text(f"pTtf{name}", row.at(1, 0.5), 20, VALUE, "right", bold=True)

# A cell.
ui.nine_slice("sprBG", "cell", Box(0, 0, 300, 72))
ui.sprite("sprMenuItemFriendIconFrame", "card_frame", (38, 36), size=60)
ui.sprite("sprMenuItemFriendIcon", None, (38, 36), scale=54 / 90)
ui.sprite("sprMenuItemVipIcon", None, (38, 10), scale=40 / 54)
ui.text("pTtfInfo", Box(80, 6, 208, 60), 14, PLAIN, "left")
ui.border("pBorder", Box(0, 0, 300, 72))

ui = Layout("SearchPlayerDialog")
frame = Box(150, 30, 500, 414)
ui.titled_dialog("pBG", frame)
ui.inner("pBG2", Box(168, 52, 464, 268))
ui.title("pBMFontSearchList", frame, 22)
ui.menu("pMenu")
ui.close("menuItemCancel", frame)
# The code opens the keyboard by the rectangle (215, 331, 291, 37).
ui.nine_slice("sprInputFrame", "input_box", Box(213, 329, 295, 41))
ui.field("pTxtName", Box(221, 334, 281, 31), 20, max_length=16)
ui.button("menuItemSearch", (574, 350), "pBMFontSearch", size="small")
for name, x in (("NickName", 250), ("Level", 400), ("PlayerRank", 540)):
    ui.bitmap(f"pBMFont{name}", (x, 300), 18, CAPTION_FONT)
ui.scroll_menu("pPlayerInfoMenu", Box(170, 58, 460, 230), rows=5)
ui.sprite("sprArrowUp", "arrow_up", (400, 288), size=20, visible=False)
ui.sprite("sprArrowDown", "arrow_down", (400, 58), size=20, visible=False)
# A row.
ui.item("pMenuItemSprite", "u_01_379", pressed="u_01_379")
ui.sprite("sprRow", "u_01_379")
ui.text("pTtfPlayerName", (80, 23), 17, PLAIN, bold=True)
ui.text("pTtfPlayerLevel", (230, 23), 17, VALUE)
ui.text("pTtfPlayerRank", (370, 23), 16, PLAIN)

# The frame carries the title.
ui = Layout("InvitationLayer")
frame = ui.titled_dialog("sprBG", Box(200, 110, 400, 260), title="invitation")
# Centred on the frame, which stands 24 higher for its ribbon.
ui.inner("sprBG2", Box.around((0, 0), 360, 150))
ui.text("pTtfTip", Box(236, 262, 328, 64), 17, PLAIN, "centre")
code = Box(250, 200, 300, 40)
ui.sprite("sprInput", "invitation_input", code)
ui.field("pTftInvitation", code.inset(10, 6), 20, align="centre", max_length=16)
ui.strings(invitationrect=code)
ui.menu("pMenu")
receive = ui.item("receiveMenuItem", "button_jade", (320, 150))
ui.bitmap("pBMFontReceive", Box.around((62, 22), 124, 44), 20, CAPTION_FONT, parent=None)
ui.item("cancelMenuItem", "button_wood", (480, 150))
ui.bitmap("pBMFontCancel", Box.around((62, 22), 124, 44), 20, CAPTION_FONT)
