"""Outlined bitmap fonts: a page of glyphs and its description in the text .fnt format."""

import math
import string
from collections import namedtuple

from PIL import Image, ImageDraw, ImageFont

from . import cache, registry, render
from .errors import BakeError

NOMINAL_SIZE = 28
FACES = (("Caladea", "bold"), ("WenQuanYi Micro Hei", "regular"))
PAGE_WIDTH = 1024
OUTLINE = 4  # pixels, as are the next two
DROP = 2
TRACKING = 2
# Player names are typed, so more is covered than the texts use.
ALWAYS_COVERED = "".join(map(chr, [*range(0x20, 0x7F), *range(0xA1, 0xAD), *range(0xAE, 0x100)])) + "–—‘’“”…•"

FontStyle = namedtuple("FontStyle", "top bottom outline characters size")


def bitmap_font(name, tone, outline, characters=None, size=NOMINAL_SIZE):
    """font/<name>.fnt, shaded from tone.light down to tone.dark. By default it covers all texts and tables."""
    registry.declare(registry.fonts, "font", name, FontStyle(*tone, outline, characters, size))


def _open_face(family, weight, size):
    found, _, path = (
        render.run_tool(["fc-match", "-f", "%{family}\n%{file}", f"{family}:{weight}"]).decode().partition("\n")
    )
    if family not in found:
        raise BakeError(f"the font {family} is not installed; tools/packages.txt lists what the build needs")
    return ImageFont.truetype(path, size * render.PIXELS_PER_POINT)


def _face_for(character, faces):
    for face in faces:
        if character.isspace() or bytes(face.getmask(character)) != bytes(face.getmask("\U0010fffd")):
            return face
    raise BakeError(f"no font has the character '{character}' (U+{ord(character):04X}), which a text uses")


def _glyph(character, face, style):
    """The glyph's image and its top-left corner, measured from the pen on the base line."""
    left, top, right, bottom = face.getbbox(character, anchor="ls", stroke_width=OUTLINE)
    size = (right - left, bottom - top + DROP)

    def mask(drop, stroke):
        layer = Image.new("L", size)
        ImageDraw.Draw(layer).text((-left, drop - top), character, 255, face, "ls", stroke_width=stroke)
        return layer

    rim = mask(0, OUTLINE)
    rim.paste(255, mask=mask(DROP, OUTLINE))
    ramp = Image.new("L", (1, size[1]))
    ramp.putdata([min(255, max(0, round(255 * (1 + (top + y) / (0.6 * face.size))))) for y in range(size[1])])
    colour = Image.composite(Image.new("RGB", size, style.bottom), Image.new("RGB", size, style.top), ramp.resize(size))
    image = Image.composite(colour, Image.new("RGB", size, style.outline), mask(0, 0))
    image.putalpha(rim)
    return image, left, top


def _kernings(face, characters):
    letters = [c for c in characters if c in string.ascii_letters + ".,"]
    widths = {c: face.getlength(c) for c in letters}
    for first in letters:
        for second in letters:
            amount = round(face.getlength(first + second) - widths[first] - widths[second])
            if amount < -1 and first != "f":  # Pairs that begin with f measure as ligatures.
                yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"


def _make(name, style, characters):
    faces = [_open_face(*face, style.size) for face in FACES]
    line_height, base = round(faces[0].size * 1.18), round(faces[0].size * 0.9)
    placed, lines = [], []
    x = y = row_height = 2
    for character in characters:
        face = _face_for(character, faces)
        image, left, top = _glyph(character, face, style)
        if x + image.width + 2 > PAGE_WIDTH:
            x, y, row_height = 2, y + row_height + 2, 0
        placed.append((image, (x, y)))
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} xoffset={left + 1} "
            f"yoffset={base + top} xadvance={math.ceil(face.getlength(character)) + TRACKING} page=0 chnl=15"
        )
        x, row_height = x + image.width + 2, max(row_height, image.height)
    page = Image.new("RGBA", (PAGE_WIDTH, y + row_height + 2))
    for image, corner in placed:
        page.paste(image, corner)
    kernings = list(_kernings(faces[0], characters))
    description = [
        f'info face="{name}" size={faces[0].size} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=2,2',
        f"common lineHeight={line_height} base={base} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(lines)}",
        *lines,
        f"kernings count={len(kernings)}",
        *kernings,
    ]
    return "\n".join(description).encode() + b"\n\0" + render.encode(page)


def bake(name, used_characters):
    style = registry.fonts[name].value
    characters = sorted(set(style.characters or ALWAYS_COVERED + used_characters))
    both = cache.cached((cache.code_of(__file__), name, style, characters), lambda: _make(name, style, characters))
    description, _, page = both.partition(b"\0")
    return {f"font/{name}.fnt": description, f"font/{name}.png": page}
