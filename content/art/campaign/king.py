"""The king's hall: its crest, the gloss over a famous hero's row and the soldier tile of the free soldiers' grid."""

from baker.api import Sheet, picture
from baker.draw import *
from content.art.shared.buttons import worded_tab
from content.art.shared.panels import GILT

frames = Sheet("button_04")

frames["king_crest"] = medallion("crown", GOLD, 64)
frames["king_holdings"] = medallion("castle", RED, 64)
# The gloss on a row of the famous heroes, which the row's own picture scales down.
frames["u_01_344"] = Picture(
    325,
    58,
    rect(6, 6, 313, 20, linear((0, WHITE, 0.22), (1, WHITE, 0)), r=8, stroke=None),
    rect(3, 3, 319, 52, r=10, stroke=GILT, width=1.2, opacity=0.6),
)
picture("button/soldier1.png", Picture(60, 60, medallion("spears", BLUE, 56)))

for key, word in (("message", "Standing"), ("territory", "Territory"), ("herorecord", "Heroes")):
    worded_tab(frames, f"king_tab_{key}", word, "wide")
