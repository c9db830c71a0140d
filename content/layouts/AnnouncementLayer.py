from baker.layout import *
from content.art.shared.faces import Face

ui = Layout("AnnouncementLayer.xml")
ui.text("lbMessage", (655, 50), 17, align="left")
ui.constants(showRectWidth=510, messageInterval=160, speed=70)

ui = Layout("MainGameAnnouncementLayer")
# Where the code opens the web page.
PAGE = Box(180, 125, 440, 215)
PANEL = Box(152, 54, 496, 326)
face = Face(PANEL, ribbon_width=320)
face.well(PAGE.inset(-4))
# Seen where the host hands the page to a browser instead of covering the well with it.
for line, words in enumerate(["The latest news of the realm", "is on its way to your browser."]):
    face.words(PAGE.at(0.5, 0.5, dy=14 - 28 * line), words, 20, MUTED, None)
ui.nine_slice("pBG", face.declare("png/news_page.png"), face.box)
ui.title("pBMFontTitle", PANEL)
ui.menu("pMenu")
ui.button("pCancelMenuItem", (400, 95), "pBMFontClose")
