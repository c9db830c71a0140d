"""Everything that the sources have declared, each with the place that declared it."""

import sys
from collections import namedtuple

from .errors import BakeError

Entry = namedtuple("Entry", "value origin")
Frame = namedtuple("Frame", "sheet picture")

source_root = None
sheet_names = []
files = {}  # output path -> text, bytes, or a function that gives either
pictures = {}  # output path -> Picture
picture_scales = {}  # output path -> the scale at which the game shows it, when below 1
frames = {}  # frame name, with ".png" -> Frame
texts = {}  # (section, key) -> text
fonts = {}  # font name -> FontStyle


def describe(path, line=None):
    """'content/art/x.py:12', as error messages name a place."""
    name = source_root.name + str(path)[len(str(source_root)) :]
    return f"{name}:{line}" if line else name


def caller():
    """The line of the source file that is being run."""
    frame = sys._getframe(1)
    while frame:
        code = frame.f_code
        if code.co_name == "<module>" and code.co_filename.startswith(str(source_root)):
            return describe(code.co_filename, frame.f_lineno)
        frame = frame.f_back
    return "the baker"


def declare(table, kind, name, value, origin=None):
    origin = origin or caller()
    if name in table:
        shown = "/".join(name) if isinstance(name, tuple) else name
        raise BakeError(f"{origin}: {kind} '{shown}' is already defined at {table[name].origin}")
    table[name] = Entry(value, origin)


def frame_name(name):
    return name if name.endswith(".png") else name + ".png"
