from baker.layout import *

ui = Layout("AnnouncementLayer.xml")
ui.text("lbMessage", (655, 50), 17, align="left")
ui.constants(showRectWidth=510, messageInterval=160, speed=70)

ui = Layout("MainGameAnnouncementLayer")
PAGE = Box(180, 125, 440, 215)
frame = ui.dialog("pBG", Box(152, 54, 496, 326))
ui.inner("pBG2", PAGE.inset(-4))
ui.ribbon("sprTitleRibbon", frame)
ui.title("pBMFontTitle", frame)
ui.text("pTtfNote", PAGE.inset(40), 20, MUTED)
ui.menu("pMenu")
ui.button("pCancelMenuItem", (400, 95), "pBMFontClose")
