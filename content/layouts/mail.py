"""The mailbox and the two ways of writing a letter."""

from baker.layout import *

# The frame carries the title, and the tabs their words.
ui = Layout("EmailLayer")
frame = ui.titled_dialog("pBG", Box(40, 14, 720, 432), title="mail")
listing = ui.inner("pBG2", Box(62, 34, 350, 356)).box
details = ui.inner("pBG3", Box(420, 146, 318, 244)).box
actions = ui.inner("pBG4", Box(420, 34, 318, 104)).box
ui.menu("pMenu")
ui.close("pCancelMenuItem", Box(40, 14, 720, 432))
top, bottom = actions.inset(10, 8).rows(2, gap=8)
left, right = top.columns(2, gap=12)
# Both delete buttons take their caption from one entry, centred on each.
ui.button("pDeleteMenuItem", left, "pBMFontDeleteAll", "wood")
ui.button("pDeleteAllMenuItem", right, "pBMFontDeleteAll", "red")
left, right = bottom.columns(2, gap=12)
for name in ("Reprisal", "BattleAgain", "Challenge", "Agree", "Reply"):
    ui.button(f"p{name}MenuItem", left, f"pBMFont{name}", "blue" if name in ("Agree", "Reply") else "red")
# Shown in the friendship section only, which the mailbox does not open on.
ui.button("pFindFriendMenuItem", right, "pBMFontFindFriend", "blue", visible=False)

ui.menu("pSelectMailTypeMenu")
for index, name in enumerate(["pMessageSprite", "pBattleReportMenuItem", "pFriendMenuItem"]):
    ui.item(name, f"mail_tab_{index + 1}", (listing.left + 59 + 116 * index, listing.top - 24))

ui.scroll_menu("pEmailMenu", Box(listing.left + 12, listing.bottom + 12, 325, 290), rows=5)
ui.sprite("sprArrowUp", "arrow_up", (listing.centre[0], listing.top - 50), size=18, visible=False)
ui.sprite("sprArrowDown", "arrow_down", listing.at(0.5, 0, dy=7), size=18, visible=False)

sender, date = details.inset(16, 12).rows(7)[:2]
ui.bitmap("pBMFontSenderSign", sender.at(0, 0.5), 28, CAPTION_FONT, align="left")
ui.text("pTtfSender", sender.at(0, 0.5, 62), 18, VALUE, "left", bold=True)
ui.bitmap("pBMFontDateSign", date.at(0, 0.5), 28, CAPTION_FONT, align="left")
ui.text("pTtfDate", date.at(0, 0.5, 62), 18, PLAIN, "left")
ui.text("pTtfContent", Box(details.left + 16, details.bottom + 12, details.width - 32, 158), 16, PLAIN, "left", "top")

# A row.
ui.item("pMenuItem", "list_row", pressed="list_row")
ui.sprite("sprRow", "u_01_321")
ui.text("pTtfTitle", (16, 29), 16, PLAIN, "left")
ui.sprite("sprNewEmailIcon", "mail_unread", (306, 40))
ui.border("pBorder", Box(0, 0, 325, 58))
ui.constants(titleWidth=17)

ui = Layout("SendEmailDialog")
frame = Box(270, 90, 260, 314)
ui.titled_dialog("pBG", frame, title="letter")
ui.inner("pBG2", Box(286, 148, 228, 222))
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
ui.bitmap("pBMFontNameTitle", (296, 350), 18, CAPTION_FONT, align="left")
ui.text("pTtfName", (340, 350), 18, VALUE, "left", bold=True)
ui.bitmap("pBMFontTitle", (296, 312), 18, CAPTION_FONT, align="left")
# The code opens the keyboards by the rectangles (380, 302, 119, 21) and (298, 157, 211, 138).
ui.nine_slice("sprTitleBG", "input_box", Box(376, 299, 127, 27))
ui.field("tftTitle", Box(380, 302, 119, 21), 16, max_length=12)
ui.nine_slice("sprContentBG", "input_box", Box(294, 154, 219, 144))
ui.field("tftContent", Box(298, 157, 211, 138), 16, max_length=50)
ui.button("pSendMenuItem", (460, 120), "pBMFontSendEmail", size="small")
ui.button("pAddMenuItem", (340, 120), "pBMFontAdd", "blue", size="small")

ui = Layout("FindFriendDialog")
frame = Box(48, 26, 704, 420)
ui.titled_dialog("pBG", frame, title="letter")
friends = ui.inner("pBG2", Box(66, 148, 324, 262)).box
ui.inner("pBG3", Box(440, 52, 294, 358))
ui.menu("pMenu")
ui.close("pCancelMenuItem", frame)
ui.scroll_menu("pFriendMenu", Box(76, 158, 304, 240), rows=4)
ui.sprite("sprArrowUp", "arrow_up", friends.at(0.5, 1, dy=-8), size=22, visible=False)
ui.sprite("sprArrowDown", "arrow_down", friends.at(0.5, 0, dy=8), size=22, visible=False)
# The code opens the keyboards by the rectangles (140, 107, 205, 27), (523, 314, 135, 22) and (453, 100, 190, 190);
# the name's text stands on (151, 100), the title's on (532, 305), and the letter's hangs from (453, 288). Each box
# holds its text and its rectangle.
ui.nine_slice("sprInputFriendNameBG", "input_box", Box(136, 96, 222, 40))
ui.button("pSearchMenuItem", (404, 120), "pBMFontSearch", size="small")
ui.bitmap("pBMFontNameTitle", (456, 370), 18, CAPTION_FONT, align="left")
ui.text("pTtfName", (500, 370), 18, VALUE, "left", bold=True)
ui.bitmap("pBMFontTitle", (456, 325), 18, CAPTION_FONT, align="left")
ui.nine_slice("sprTitleBG", "input_box", Box(519, 301, 152, 39))
ui.nine_slice("sprContentBG", "input_box", Box(449, 96, 198, 198))
ui.button("pSendMenuItem", (600, 72), "pBMFontSendEmail", size="small")
# A row.
ui.item("pMenuItem", "friend_pick_row", pressed="friend_pick_row")
ui.sprite("sprPoint", "friend_pick_row")
ui.sprite("sprMenuItemElemBG", None)
ui.sprite("sprMenuItemElemIcon", None, (34, 30), scale=48 / 90)
ui.text("pTtfMenuItemElemName", (68, 30), 18, PLAIN, "left", bold=True)
ui.text("pTtfMenuItemElemLv", (290, 30), 16, VALUE, "right")
ui.border("pBorder", Box(0, 0, 304, 60))
