"""The pictures of the chat, the mailbox, the friend list and the player search."""

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.buttons import tab, worded_tab
from content.art.shared.panels import GILT, ribbon, sunken, trimmed

frames = Sheet("button_06")

ROW = Tone("#43556c", "#2b384a")

frames["u_01_153"] = Picture(28, 28, shadowed(icon("hunting-horn", 14, 14, 26, GOLD, width=0.9)))
frames["chat_scroll_bar"] = Picture(10, 44, rect(1, 1, 8, 42, Tone(GOLD.light, GOLD.dark), r=4, width=1))
frames["mail_unread"] = Picture(
    30, 26, shadowed(icon("envelope", 14, 14, 24, Tone(WHITE, "#e8d9b6"), width=0.8)), circle(24, 6, 5, RED, width=1)
)
frames["friend_pick_row"] = trimmed((304, 60), ROW, trim="#62768f")
frames["u_01_379"] = trimmed((460, 44), ROW, trim="#62768f", r=6)
frames["invitation_input"] = sunken((300, 40), Tone("#efe2c0", "#fffaf0"), edge=GOLD.dark)

# The outside platforms' picker, which nothing opens yet.
frames["u_01_209"] = trimmed((150, 90), ROW, trim=GILT)
frames["u_01_210"] = Picture(
    16, 16, circle(8, 8, 7, JADE, width=1), rod([(4.5, 8), (7, 10.5), (11.5, 5)], WHITE, 2, 0.6)
)
frames["u_01_131"] = Picture(
    90, 90, circle(45, 45, 40, STONE, width=2), icon("person", 45, 45, 56, Tone("#c8d0da", "#8e99a6"))
)
frames["u_02_107"] = medallion(None, RED, 56).plus(text(28, 37, "×", 34))
frames["u_02_140"] = medallion("invisible", JADE, 56)

# The information hub, which nothing opens yet: its tabs, its rows and its back button.


def hub_tab(sign, selected):
    return tab(92, 40, selected).plus(icon(sign, 46, 22, 26, GOLD if selected else Tone(WHITE, "#c8d0da")))


def hub_row(sign, colour):
    return trimmed((460, 54), ROW, trim="#62768f").plus(icon(sign, 30, 27, 34, colour))


for name, sign in (("xinxi", "envelope"), ("zhanbao", "crossed-swords"), ("haoyou", "shaking-hands")):
    picture(f"button/{name}.png", hub_tab(sign, True))
    picture(f"button/{name}{'3' if name == 'xinxi' else '2'}.png", hub_tab(sign, False))
picture("button/fanhui2.png", medallion(None, WOOD, 52).plus(rod([(33, 20), (22, 26), (33, 32)], CREAM, 5, 1.5)))
picture("button/fanhui3.png", medallion(None, WOOD, 52).plus(rod([(33, 20), (22, 26), (33, 32)], GOLD, 5, 1.5)))
picture("button/xinfeng.png", hub_row("envelope", Tone(WHITE, "#e8d9b6")))
picture("button/xinfengkai.png", hub_row("envelope", GOLD))
picture("button/zhandoushibai.png", hub_row("broken-shield", RED))
picture("button/haoyoutubiao.png", hub_row("person", Tone(WHITE, "#c8d0da")))
picture("button/sousuokuang.png", sunken((220, 36), Tone("#efe2c0", "#fffaf0"), edge=GOLD.dark))
picture("button/sousuo.png", medallion("magnifying-glass", JADE, 44))

for number, word in enumerate(("Letters", "Reports", "Friends"), 1):
    worded_tab(frames, f"mail_tab_{number}", word)
frames["friends_ribbon"] = ribbon(320, 56).plus(text(160, 34, "Friends", 26))

# The chat window at its one size: glass, the list's well at (41, 10) and the line to write in at (10, 287).
picture(
    "png/chat_window.png",
    trimmed((588, 334), NIGHT, opacity=0.84).plus(
        group(sunken((451, 272), NIGHT), at=(41, 10)), group(sunken((458, 34), NIGHT, r=7), at=(10, 287))
    ),
)
