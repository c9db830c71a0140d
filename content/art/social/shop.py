"""The shop's cards and marks, and the pictures of the recharge dialog."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import add_button, button, worded_tab
from content.art.shared.panels import GILT, ribbon, sunken, trimmed

frames = Sheet("button_06")

CARD = Tone("#4a5d76", "#2b384a")


def corner_mark(words, colour):
    return Picture(
        40, 18, path("M1 1.5H38.5L34 9L38.5 16.5H1Z", colour, width=1.1), text(17.5, 13, words, 11, WHITE, width=1.8)
    )


for key, word in (("hot", "Popular"), ("item", "Supplies"), ("equipment", "Arms"), ("treasure", "Treasures")):
    worded_tab(frames, f"shop_tab_{key}", word)
worded_tab(frames, "shop_tab_gold", "For Gold")

# The good's icon lies behind the card, and shows through the window.
frames["shop_card"] = Picture(
    92,
    140,
    path(
        "M8 1H84Q91 1 91 8V132Q91 139 84 139H8Q1 139 1 132V8Q1 1 8 1Z M18 12Q13 12 13 17V73Q13 78 18 78H74Q79 78 79 73V17Q79 12 74 12Z",
        CARD,
        width=1.3,
    ),
    rect(3, 3, 86, 134, r=5.5, stroke="#7188a5", width=1),
    group(sunken((78, 24), NIGHT), at=(7, 109)),
)
frames["shop_name_plate"] = trimmed((88, 24), WOOD, trim="#a87a42", r=5)
frames["shop_title_plate"] = trimmed((204, 30), WOOD, trim="#a87a42", r=6)
frames["shop_page_plate"] = sunken((72, 24), NIGHT, r=11)
frames["shop_pedestal"] = Picture(
    200,
    84,
    glow(100, 42, 100, GOLD.light, 0.3, ry=42),
    rect(65, 7, 70, 70, GILT, r=9, width=1.3),
    rect(68, 10, 64, 64, NIGHT, r=6.5, width=1),
    symmetric(100, sparkle(48, 26, 6, "#fff3bd"), sparkle(34, 52, 4, "#fff3bd", 0.8)),
)
frames["shop_mark_hot"] = corner_mark("HOT", RED)
frames["shop_mark_new"] = corner_mark("NEW", JADE)
frames["shop_mark_top"] = corner_mark("TOP", PURPLE)

frames["buy_count_box"] = sunken((84, 36), Tone("#e9dcbc", "#fff6df"), edge="#8a7a55")
add_button(frames, "buy_min", button(56, 34, WOOD).plus(text(28, 22, "Min", 16)))
add_button(frames, "buy_max", button(56, 34, WOOD).plus(text(28, 22, "Max", 16)))

frames["recharge_title"] = ribbon(320, 56).plus(text(160, 32, "Get Cash", 26, "#ffe9a8"))
frames["recharge_notice"] = trimmed((420, 50), PARCHMENT, trim="#a87a42").plus(icon("cut-diamond", 30, 25, 30, JADE))
frames["recharge_row"] = trimmed((388, 64), CARD, trim="#7188a5")

add_button(frames, "recharge_buy_button", button(84, 34, JADE).plus(text(42, 23, "Buy", 16)))
