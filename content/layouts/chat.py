"""The world chat beside the city. The code puts the list at (195, 80, 435, 260), the line to write in at
(160, 37, 450, 30) and the scroll bar on x 618, from y 100 to 330."""

from baker.layout import *

ui = Layout("ChatLayer.xml")
# The window's picture holds the list's well and the box of the line to write in.
frame = ui.nine_slice("sprBg", "png/chat_window.png", Box(146, 22, 588, 334))
ui.menu("menu")
ui.item("itmSend", "button_jade_small", (672, 52))
ui.bitmap("lbSendButton", (672, 52), 16, CAPTION_FONT)
ui.sprite("sprSpeaker", "u_01_153", (662, 316), size=28)
ui.text("lbHornCount", (680, 316), 18, VALUE, "left", bold=True)
ui.sprite("sprScrollBar", "chat_scroll_bar")
