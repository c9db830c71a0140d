"""Dialog backgrounds drawn whole, at the one size at which a screen shows them.

A screen whose pieces are fixed gets the rest of its look painted into such a picture: the wells, the title ribbon,
the marks and the words that stand on its panel. Shown at its own size, the nine-slice draws it unstretched.
"""

from baker.api import picture
from baker.box import Box
from baker.draw import *
from content.art.shared.panels import panel, ribbon, sunken

# How far a title ribbon stands above its panel's top edge, as a layout's ribbon() puts it.
RIBBON_RISE = 24
RIBBON_HEIGHT = 56
# The pale gold of the title font, for words painted in its place.
TITLE_GOLD = Tone("#fff4c8", "#f2c66a")


class Face:
    """A picture over a panel at `box`, in screen points with y up, with room above it for a title ribbon."""

    def __init__(self, box, ribbon_width=0, title=None):
        self.panel = box
        rise = RIBBON_RISE if ribbon_width else 0
        # What the nine-slice covers: the panel and the ribbon's top.
        self.box = Box(box.left, box.bottom, box.width, box.height + rise)
        self.shapes = [group(panel(box.width, box.height), at=(0, rise))]
        if ribbon_width:
            banner = titled_ribbon(title, ribbon_width) if title else ribbon(ribbon_width, RIBBON_HEIGHT)
            self.shapes.append(group(banner, at=((box.width - ribbon_width) / 2, 0)))

    def point(self, at):
        """A screen point in the picture's own coordinates, whose y runs down from its top."""
        return at[0] - self.box.left, self.box.top - at[1]

    def well(self, box, material=NIGHT):
        x, y = self.point((box.left, box.top))
        self.shapes.append(group(sunken(box.size, material), at=(x, y)))

    def words(self, at, words, size=18, fill=TITLE_GOLD, stroke=INK, anchor="middle"):
        """Words centred on a screen point, or beginning there with anchor "start"; outlined unless `stroke` is None."""
        x, y = self.point(at)
        self.shapes.append(text(x, y + size * 0.35, words, size, fill, stroke, anchor=anchor))

    def holds(self, at):
        return self.box.left <= at[0] <= self.box.right and self.box.bottom <= at[1] <= self.box.top

    def add(self, at, shape, size):
        """A picture of `size` points centred on a screen point."""
        x, y = self.point(at)
        self.shapes.append(group(shape, at=(x - size[0] / 2, y - size[1] / 2)))

    def declare(self, path):
        picture(path, Picture(*self.box.size, *self.shapes))
        return path

    @staticmethod
    def declare_ribbon(path, title, width=320):
        """A title ribbon with its words, for a screen whose title is a picture."""
        picture(path, titled_ribbon(title, width))
        return path


def titled_ribbon(title, width=320):
    return ribbon(width, RIBBON_HEIGHT).plus(text(width / 2, 33, title, 26, TITLE_GOLD))


def face_over(box, base):
    """A picture of the box's size drawn as `base` (a function of the size), to carry marks and words of its own."""
    face = Face(box)
    face.shapes = [base(box.size)]
    return face


def well_face(box, material=NIGHT):
    """A sunken well alone, to carry marks and words of its own."""
    return face_over(box, lambda size: sunken(size, material))
