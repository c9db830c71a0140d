"""Packs frames into sheets: a picture and a property list each."""

import plistlib

from PIL import Image

from . import cache, registry, render
from .errors import BakeError

MAX_SIDE = 4096
MARGIN = 2


def _shelve(sizes, width):
    """Places the boxes in rows, tallest first. Gives their corners and the height used."""
    corners = {}
    x = y = row_height = 0
    for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        if x + w + 2 * MARGIN > width:
            x, y, row_height = 0, y + row_height, 0
        corners[key] = (x + MARGIN, y + MARGIN)
        x += w + 2 * MARGIN
        row_height = max(row_height, h + 2 * MARGIN)
    return corners, max(y + row_height, 1)


def _pack(name, sizes):
    widest = max((w for w, _ in sizes.values()), default=0) + 2 * MARGIN
    width = 64
    while width <= MAX_SIDE:
        corners, height = _shelve(sizes, width)
        if widest <= width and height <= min(width * 3 // 2, MAX_SIDE):
            return corners, (width, height)
        width *= 2
    raise BakeError(f"sheet '{name}' outgrows {MAX_SIDE} x {MAX_SIDE} pixels: move frames to another sheet")


def _paste(canvas, image, x, y):
    # The rim is repeated once all round, so that stretched and tiled frames do not fade at their edges.
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        canvas.paste(image, (x + dx, y + dy))


def bake(name):
    """The two files of a sheet, by output path. Frames that show the same picture share their pixels."""
    members = {frame: entry for frame, entry in sorted(registry.frames.items()) if entry.value.sheet == name}
    drawn = {entry.value.picture: (frame, entry.origin) for frame, entry in members.items()}
    sizes = {picture: render.pixel_size(picture) for picture in drawn}
    corners, size = _pack(name, sizes)

    def compose():
        canvas = Image.new("RGBA", size)
        for picture, image in zip(drawn, render.in_parallel(lambda p: render.image(p, *drawn[p]), drawn)):
            _paste(canvas, image, *corners[picture])
        return render.encode(canvas, compress_level=3)

    def describe(picture):
        (x, y), (w, h) = corners[picture], sizes[picture]
        return {"frame": f"{{{{{x},{y}}},{{{w},{h}}}}}", "offset": "{0,0}", "rotated": False, "sourceSize": f"{{{w},{h}}}"}

    listing = {
        "frames": {frame: describe(entry.value.picture) for frame, entry in members.items()},
        "metadata": {"textureFileName": f"{name}.png"},
    }
    inputs = (cache.code_of(__file__), [(picture.svg, sizes[picture]) for picture in drawn])
    return {f"plist/{name}.plist": property_list(listing), f"plist/{name}.png": cache.cached(inputs, compose)}


def property_list(values):
    """An XML property list, without the document type line that no reader of ours needs."""
    return b"".join(line for line in plistlib.dumps(values).splitlines(True) if not line.startswith(b"<!DOCTYPE"))
