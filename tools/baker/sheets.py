"""Packs frames into sheets: a picture and a property list each."""

import functools
import plistlib

import numpy
from PIL import Image

from . import cache, registry, render
from .errors import BakeError

MAX_SIDE = 4096
MARGIN = 2
# These sheets' frames are only ever shown whole, by sprites, so their empty rims need not be stored.
TRIMMED = ("effects_", "hero_", "shibing_", "weapon", "building", "conquest")
GRID = 4


def _stack(sizes, width):
    """Drops each box, tallest first, at the lowest place of the skyline. Gives their corners and the height used."""
    skyline = numpy.zeros(width // GRID, int)
    corners = {}
    for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        span = -(-(w + 2 * MARGIN) // GRID)
        floors = numpy.lib.stride_tricks.sliding_window_view(skyline, span).max(axis=1)
        column = int(floors.argmin())
        corners[key] = (column * GRID + MARGIN, int(floors[column]) + MARGIN)
        skyline[column : column + span] = floors[column] + h + 2 * MARGIN
    return corners, max(int(skyline.max()), 1)


def _pack(name, sizes):
    widest = max((w for w, _ in sizes.values()), default=0) + 2 * MARGIN
    fits = []
    for width in (64, 256, 512, 1024, 1536, 2048, 3072, MAX_SIDE):
        if widest <= width:
            corners, height = _stack(sizes, width)
            if height <= MAX_SIDE:
                fits.append((corners, (width, height)))
    if not fits:
        raise BakeError(f"sheet '{name}' outgrows {MAX_SIDE} x {MAX_SIDE} pixels: move frames to another sheet")
    return min(fits, key=lambda fit: fit[1][0] * fit[1][1])


def _kept_box(name, image):
    """The part of a picture that its sheet stores. A clear pixel stays all round, so that edges still fade."""
    if not name.startswith(TRIMMED):
        return 0, 0, image.width, image.height
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _paste(canvas, image, x, y):
    # The rim is repeated once all round, so that stretched and tiled frames do not fade at their edges.
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        canvas.paste(image, (x + dx, y + dy))


def bake(name):
    """The two files of a sheet, by output path. Frames that show the same picture share their pixels."""
    members = {frame: entry for frame, entry in sorted(registry.frames.items()) if entry.value.sheet == name}
    drawn = {entry.value.picture: (frame, entry.origin) for frame, entry in members.items()}

    @functools.cache
    def compose():
        images = dict(zip(drawn, render.in_parallel(lambda p: render.image(p, *drawn[p]), drawn)))
        boxes = {picture: _kept_box(name, image) for picture, image in images.items()}
        sizes = {picture: (box[2] - box[0], box[3] - box[1]) for picture, box in boxes.items()}
        corners, size = _pack(name, sizes)
        canvas = Image.new("RGBA", size)
        for picture, image in images.items():
            _paste(canvas, image.crop(boxes[picture]), *corners[picture])

        def describe(picture):
            (x, y), (w, h), (left, top, _, _) = corners[picture], sizes[picture], boxes[picture]
            whole_w, whole_h = images[picture].size
            return {
                "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
                "offset": f"{{{left + (w - whole_w) / 2:g},{(whole_h - h) / 2 - top:g}}}",
                "rotated": False,
                "sourceSize": f"{{{whole_w},{whole_h}}}",
            }

        listing = {
            "frames": {frame: describe(entry.value.picture) for frame, entry in members.items()},
            "metadata": {"textureFileName": f"{name}.png"},
        }
        return {"plist": property_list(listing), "png": render.encode(canvas, compress_level=3)}

    pictures = [
        (frame, entry.value.picture.svg, render.pixel_size(entry.value.picture)) for frame, entry in members.items()
    ]
    return {
        f"plist/{name}.{kind}": cache.cached((cache.code_of(__file__), name, kind, pictures), lambda: compose()[kind])
        for kind in ("plist", "png")
    }


def property_list(values):
    """An XML property list, without the document type line that no reader of ours needs."""
    return b"".join(line for line in plistlib.dumps(values).splitlines(True) if not line.startswith(b"<!DOCTYPE"))
