"""The frames of the title, the account forms, the settings and the loading screen."""

from baker.api import Sheet
from baker.draw import *
from content.art.shared.buttons import add_button, button
from content.art.shared.cities import CITIES
from content.art.shared.faces import TITLE_GOLD
from content.art.shared.panels import GILT

frames = Sheet("button_06")

# The title.
# Each button carries its own words.
for name, (width, height, colour, words, size) in {
    "login": (170, 68, JADE, "Log in", 28),
    "register": (170, 68, BLUE, "Register", 28),
    "quick": (222, 44, RED, "Quick start", 22),
}.items():
    add_button(
        frames,
        f"title_{name}",
        button(width, height, colour).plus(text(width / 2, height / 2 + size * 0.35, words, size)),
    )
frames["title_sound"] = medallion("speaker", SKY, 46)
frames["title_sound_selected"] = medallion("speaker-off", IRON, 46)
frames["title_exit"] = medallion("exit-door", WOOD, 46)
frames["title_star"] = Picture(48, 48, glow(24, 24, 24, GOLD.light, 0.8), sparkle(24, 24, 22))
frames["title_motto"] = Picture(
    330, 34, glow(165, 17, 165, "#140f24", 0.75, ry=17), text(165, 24, "Raise a city. Lead its heroes.", 19, TITLE_GOLD)
)
frames["title_birds"] = Picture(
    130,
    64,
    [
        group(
            path("M0 0Q-7 -9 -18 -5Q-8 -4 -1 4L0 6L2 3Q9 -5 19 -8Q7 -10 0 0Z", "#2c1c3a", stroke=None),
            at=at,
            scale=size,
            rotate=turn,
        )
        for at, size, turn in [
            ((24, 34), 1, -8),
            ((62, 16), 0.7, 6),
            ((76, 48), 0.55, -14),
            ((104, 28), 0.45, 4),
            ((118, 52), 0.35, 0),
        ]
    ],
)
frames["title_banner"] = Picture(
    84,
    170,
    rod([(42, 166), (42, 14)], WOOD, 2.6, 1),
    path("M42 1L46 11L42 16L38 11Z", GOLD, width=1),
    path(
        "M17 22H67Q63 60 69 106L44 92L19 108Q13 60 17 22Z", linear("#6e1f2c", "#a82e2c", "#e8683e", angle=0), width=1.2
    ),
    line("M22 27H62Q59 60 63 97L44 86L23 99Q18 60 22 27", GOLD.dark, 1.2),
    path("M33 74L35 50L32 47V39H37V42H40V39H44V42H47V39H52V47L49 50L51 74H45V67Q42 62 39 67V74Z", GOLD, width=0.8),
    rod([(13, 21), (71, 21)], GOLD, 2, 1),
)


# The forms.
def input_field(width, height):
    return Picture(
        width,
        height,
        rect(1, 1, width - 2, height - 2, linear((0, "#d9c9a2"), (0.2, "#f8eed4"), (1, "#fffaea")), r=6, width=1.6),
        rect(2.4, 2.4, width - 4.8, height - 4.8, r=5, stroke=GOLD.dark, width=1),
    )


frames["input_field"] = input_field(260, 38)
frames["input_nickname"] = input_field(150, 42)
frames["text_link"] = Picture(180, 26, text(90, 18.5, "Forgot your password?", 16, "#9fd0ff", None))
frames["name_dice"] = medallion("perspective-dice-six-faces-five", PURPLE, 42)
frames["gender_male"] = Picture(24, 24, icon("male", 12, 12, 18, "#9fd0ff"))
frames["gender_female"] = Picture(24, 24, icon("female", 12, 12, 18, "#ffb0c8"))
frames["portrait_rim"] = Picture(
    72, 72, rect(1.5, 1.5, 69, 69, r=3, stroke=INK, width=3), rect(2, 2, 68, 68, r=3, stroke=IRON.dark, width=1.4)
)
frames["portrait_rim_selected"] = Picture(
    78,
    78,
    rect(3.4, 3.4, 71.2, 71.2, r=5, stroke=INK, width=6.5),
    rect(3.4, 3.4, 71.2, 71.2, r=5, stroke=GILT, width=4.4),
)
frames["portrait_preview_rim"] = Picture(
    156,
    156,
    rect(6, 6, 144, 144, r=9, stroke=INK, width=10),
    rect(6, 6, 144, 144, r=9, stroke=GILT, width=7),
    [star(x, y, 6.5, JADE, 4, 0.6, width=1) for x in (7, 149) for y in (7, 149)],
)

# The list stretches this to 210 x 60.
frames["u_01_336"] = Picture(
    210,
    60,
    rect(1, 1, 208, 58, linear("#38465e", "#232d40"), r=7),
    rect(3, 3, 204, 54, r=5.5, stroke="#8ea3c2", width=0.8),
    group(CITIES[2], at=(4, -4), scale=0.7),
).resized(199, 93)

# The outside platforms, by their ids.
for platform, (emblem, colour) in enumerate(
    [
        ("lighthouse", TEAL),
        ("feather", PURPLE),
        ("acorn", LEAF),
        ("paper-plane", ORANGE),
        ("lantern-flame", ROSE),
        ("heraldic-sun", SKY),
    ]
):
    frames[f"platform_{platform}"] = medallion(emblem, colour, 46)

# The settings.
frames["setting_row"] = Picture(316, 52, rect(1, 1, 314, 50, SLATE, r=7, stroke="#55657a", width=1))

# The loading screen.
frames["loading_wing"] = Picture(
    400,
    150,
    rect(0, 0, 400, 150, linear((0, "#0c0918", 0), (0.55, "#0c0918", 0.8), (1, "#0c0918", 0.92)), stroke=None),
    path("M140 100Q110 96 66 100Q110 104 140 100Z", GOLD.dark, stroke=None),
    star(134, 100, 10, JADE, 4, 0.6, stroke=GOLD.light),
)
frames["loading_word"] = Picture(110, 32, text(55, 23, "Loading", 24, GOLD))
frames["loading_dot"] = Picture(10, 10, circle(5, 5, 2.8, GOLD, width=1.2))
