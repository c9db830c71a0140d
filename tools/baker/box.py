"""Rectangles for laying out screens: design points, y up, from the lower-left corner."""

from collections import namedtuple


class Box(namedtuple("Box", "left bottom width height")):
    @staticmethod
    def around(centre, width, height):
        return Box(centre[0] - width / 2, centre[1] - height / 2, width, height)

    right = property(lambda self: self.left + self.width)
    top = property(lambda self: self.bottom + self.height)
    size = property(lambda self: (self.width, self.height))
    centre = property(lambda self: self.at(0.5, 0.5))

    def at(self, across, up, dx=0, dy=0):
        """The point at these fractions of the width and the height, moved by (dx, dy)."""
        return self.left + across * self.width + dx, self.bottom + up * self.height + dy

    def inset(self, sides, top=None, bottom=None):
        top = sides if top is None else top
        bottom = top if bottom is None else bottom
        return Box(self.left + sides, self.bottom + bottom, self.width - 2 * sides, self.height - top - bottom)

    def columns(self, count, gap=0):
        """Equal parts, from the left."""
        width = (self.width - gap * (count - 1)) / count
        return [Box(self.left + n * (width + gap), self.bottom, width, self.height) for n in range(count)]

    def rows(self, count, gap=0):
        """Equal parts, from the top."""
        height = (self.height - gap * (count - 1)) / count
        return [Box(self.left, self.top - height - n * (height + gap), self.width, height) for n in range(count)]


SCREEN = Box(0, 0, 800, 480)
