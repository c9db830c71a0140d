"""The game's colours. A Tone is a material: the colour of its lit side and that of its shaded side."""

from collections import namedtuple

Tone = namedtuple("Tone", "light dark")


def mix(first, second, share=0.5):
    """The "#rrggbb" colour that lies `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.3):
    return mix(colour, "#fffbea", share)


def darker(colour, share=0.3):
    return mix(colour, "#150d1c", share)


def tone(colour):
    """A Tone from its lit colour; a Tone stays as it is."""
    return colour if isinstance(colour, Tone) else Tone(colour, darker(colour, 0.32))


INK = "#24160f"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff3d1"

SLATE = Tone("#364558", "#1c2431")
NIGHT = Tone("#1b232e", "#11161e")
WOOD = Tone("#74492c", "#3f2617")
TIMBER = Tone("#b07c48", "#74492c")
GOLD = Tone("#ffe69a", "#c78d2a")
BRONZE = Tone("#dba067", "#8d5429")
STEEL = Tone("#dbe3ea", "#8593a3")
IRON = Tone("#8d97a5", "#4f5866")
STONE = Tone("#cfc8b8", "#8f887c")
PARCHMENT = Tone("#f7e8c1", "#d9bd85")
RED = Tone("#dc573c", "#8f2a1e")
ORANGE = Tone("#ffae4a", "#cf5f1c")
JADE = Tone("#56b588", "#1f6549")
GRASS = Tone("#9dbb68", "#5f8c4c")
LEAF = Tone("#66a350", "#356a38")
TEAL = Tone("#55c2c0", "#1f6b78")
BLUE = Tone("#5b9be0", "#28508f")
SKY = Tone("#7ba3c8", "#2d4260")
PURPLE = Tone("#a873d8", "#57318a")
ROSE = Tone("#ec8aa6", "#a23c62")
SAND = Tone("#e3cb98", "#bd9d66")
SKIN = Tone("#f6cfa6", "#dca277")

OURS = BLUE
ENEMY = RED
# By grade: white, green, blue, purple, orange, red.
QUALITY = {
    1: Tone("#ffffff", "#9aa6b2"),
    2: Tone("#86f57a", "#2a9c3c"),
    3: Tone("#7adcff", "#2480d0"),
    4: Tone("#fba0ff", "#a43cc8"),
    5: Tone("#ffcf85", "#e57718"),
    6: Tone("#ff7a66", "#c01414"),
}
