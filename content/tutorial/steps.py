"""Writes the tutorial's step table, ini/NewPlayerInfo.ini.

A feature describes the steps on its screens in a file beside this one:

    from content.tutorial.steps import step
    step(118, "All done. Close the roster.", at=("HeroLayer", "mitClose"))

`at` is what to tap: a layout's entry as (screen, name) or (screen, name, set), a Box, a point, or a function that gives
one of these. `size` is the side of the focus square, `guide` the lower-left corner of the guide and her bubble, and
`arrow` "above", "left", "below" or "none". All follow from `at` when left out. Only a tap inside the focus square
reaches the screen below, so the square lies on what the step points at. `shows` names the pictures of the step's screen
that her words point at, which she must leave in sight as she does its buttons and words; in the city a building's kind,
such as 204000, names that building. `square=True` draws no ring. A step without words has no guide; `silent=True`
leaves a step without them, for a screen so full that her bubble would hide a button, and where the ring says enough. A
text step may have several lines, each of about 120 characters at most.

Where she stands on each step comes from `guide_places.py`, which the tutorial's overlap test writes: on the screens as
they are during the tutorial, it is the nearest place where she, her bubble and the arrow hide no button and no words.
"""

from baker import ini
from baker.api import emit, shown
from baker.errors import BakeError
from baker.layout import SCREEN, Box, place

from .guide_places import GUIDE_AT

# The steps that advance by a tap anywhere, and where to.
TEXT_STEPS = {1: 2, 112: 113, 140: 141, 151: 152, 153: 154, 160: 161, 180: 181, 200: 201, 207: -1}
BUILD_STEPS = [10, 11, 13, 14, 15, *(first + n for first in (30, 50, 90, 170) for n in (0, 1, 2, 4, 5))]

# What the guide says unless a step's description has words of its own; empty for a step that only rings its button.
WORDS = {
    72: [],
    73: [],
    74: [],
    75: [],
    113: [],
    114: [],
    115: [],
    116: [],
    117: [],
    118: [],
    143: [],
    145: [],
    147: ["Click the city to march on it."],
    151: ["Here you choose the hero who leads the attack, and see the enemy's strength."],
    152: ["Sound the advance!"],
    153: ["Your first battle is behind you. More cities wait on this road."],
    154: ["For now, return to your city."],
    162: [],
    163: [],
    164: [],
    165: [],
    183: [],
    184: [],
    186: ["Choose to plunder, and carry off the stores."],
    188: [],
    203: ["Rewards are waiting. Close this note."],
    204: ["Your deeds in battle are listed here."],
    206: ["Click a deed to claim its reward."],
    207: ["I have taught you all I know. Build, gather heroes, and take back the throne of Tolvar!"],
}
STEPS = sorted(
    {1, 2, 3, 4, 70, 71, 110, 111, 112, 140, 141, 142, 160, 161, 180, 181, 182, 200, 201, 202, *BUILD_STEPS, *WORDS}
)

CIRCLE, TEXT, SQUARE = 1, 2, 3
ARROWS = {"above": 0, "left": 1, "below": 2, "none": 4}
RING = 80  # the side of the square that the ring's picture encloses
ARROW_ROOM = 90
# Best first: she leans in over the bottom edge, where she hides least.
GUIDE_PLACES = [(8, -92), (410, -92), (8, 0), (410, 0), (8, 196), (410, 196)]
GO_ON = " »"  # ends each line that waits for a click anywhere

_described = {}


def step(
    number,
    *words,
    at=None,
    size=None,
    guide=None,
    arrow=None,
    square=False,
    silent=False,
    shows=(),
):
    if number not in STEPS or number in _described:
        raise BakeError(f"tutorial step {number} is unknown or already described")
    if silent and words:
        raise BakeError(f"tutorial step {number} is silent but has words")
    _described[number] = words, at, size, guide, arrow, square, silent, shows


def _target(at):
    """What a step points at: a Box, or a point."""
    at = at() if callable(at) else at
    return place(*at) if isinstance(at[0], str) else at


def _focus(at, size):
    if isinstance(at, Box):
        size, at = size or min(max(min(at.size), 56), 110), at.centre
    return Box.around(at, size or RING, size or RING)


def _overlap(a, b):
    return max(0, min(a.right, b.right) - max(a.left, b.left)) * max(0, min(a.top, b.top) - max(a.bottom, b.bottom))


def _clear_of(focus, arrow):
    """The place where the guide and her bubble hide least of the focus and its arrow."""
    busy = focus.inset(-12, -ARROW_ROOM if arrow == "above" else -12, -ARROW_ROOM if arrow == "below" else -12)
    return min(
        GUIDE_PLACES,
        key=lambda at: _overlap(busy, Box(*at, 112, 202)) + _overlap(busy, Box(at[0] + 95, at[1] + 130, 285, 112)),
    )


def _section(number):
    words, at, size, guide, arrow, square, silent, shows = _described.get(
        number, ((), None, None, None, None, False, False, ())
    )
    words = [] if silent else words or WORDS[number]
    if number in TEXT_STEPS:
        kind, focus, arrow, guide = TEXT, Box(0, 0, 0, 0), "none", guide or GUIDE_PLACES[0]
        words = [line + GO_ON for line in words]
    elif at is None:
        kind, focus, arrow, guide = SQUARE, _focus(SCREEN, SCREEN.width), "none", guide or GUIDE_PLACES[0]
    else:
        at = _target(at)
        kind, focus = SQUARE if square else CIRCLE, _focus(at, size)
        arrow = arrow or ("none" if square else "above" if focus.top + ARROW_ROOM <= SCREEN.top else "below")
        guide = guide or _clear_of(focus, arrow)
    placed = GUIDE_AT.get(number, ())
    guide = placed[:2] or guide
    if kind == CIRCLE and len(placed) > 2:
        arrow = placed[2]
    return {
        "Type": kind,
        "Radius": RING,
        "Focus": (round(focus.left), round(focus.bottom)),
        "FocusPicScale": round(focus.width / RING, 3),
        "PicPos": tuple(guide),
        "NeedToSaveScene": 0,
        "NeedToGetScene": 0,
        "ArrowDir": ARROWS[arrow],
        "Size": len(words),
        "Next": TEXT_STEPS.get(number, -1),
        **({"Shows": ",".join(map(str, shows))} if shows else {}),
        **{str(line): shown(text) for line, text in enumerate(words)},
    }


emit("ini/NewPlayerInfo.ini", lambda: ini.encode({number: _section(number) for number in STEPS}))
