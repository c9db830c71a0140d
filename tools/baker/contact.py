"""Previews of chosen pictures: a list with sizes, or a captioned contact sheet."""

from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from . import registry, render
from .errors import BakeError

WIDTH = 1600
GAP = 8
CAPTION_HEIGHT = 14
GROUND = "#55626e"


def _choose(patterns):
    """(name, sheet, picture, origin) of the pictures whose name, sheet or source file a pattern matches."""
    everything = [(name[:-4], *entry.value, entry.origin) for name, entry in registry.frames.items()]
    everything += [(path, "", *entry) for path, entry in registry.pictures.items()]

    def is_chosen(name, sheet, _picture, origin):
        source = origin.split(":")[0]
        keys = (name, name + ".png", sheet, source, source.partition("/")[2])
        return any(fnmatchcase(key, pattern) for key in keys for pattern in patterns or ["*"])

    chosen = [item for item in everything if is_chosen(*item)]
    if not chosen:
        raise BakeError(f"no picture matches {' '.join(patterns)}")
    return chosen


def print_list(patterns):
    for name, sheet, picture, origin in _choose(patterns):
        print(f"{name:32} {picture.width:>4g} x {picture.height:<4g} {sheet:16} {origin}")


def draw_sheet(patterns, path, zoom):
    chosen = _choose(patterns)
    font = ImageFont.load_default()
    images = render.in_parallel(lambda item: render.image(item[2], item[0], item[3]), chosen)
    cells = []
    x, y, row_height = GAP, GAP, 0
    for (name, _, picture, _), image in zip(chosen, images):
        scale = min(zoom, (WIDTH - 2 * GAP) / picture.width)
        image = image.resize([max(1, round(side * scale)) for side in picture.size], Image.LANCZOS)
        width = max(image.width, font.getbbox(name)[2])
        if x + width + GAP > WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cells.append((name, image, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + CAPTION_HEIGHT)
    sheet = Image.new("RGBA", (WIDTH, y + row_height + GAP), GROUND)
    for name, image, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 1), name, "white", font)
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path, "PNG")
