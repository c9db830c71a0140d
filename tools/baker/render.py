"""Turns pictures into pixels with librsvg."""

import io
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from . import cache, rsvg
from .errors import BakeError

PIXELS_PER_POINT = 2
SCREEN_PIXELS = (800 * PIXELS_PER_POINT, 480 * PIXELS_PER_POINT)
JPEG_QUALITY = 90


def run_tool(command, data=b"", **options):
    """What a program prints for the given input."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, **options)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; tools/packages.txt lists what the build needs") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def pixel_size(picture):
    return tuple(max(1, round(side * PIXELS_PER_POINT)) for side in picture.size)


def encode(image, kind="PNG", **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


def image(picture, name, origin):
    try:
        return rsvg.draw(picture.svg, pixel_size(picture))
    except BakeError as error:
        raise BakeError(f"{origin}: cannot draw '{name}': {error}") from None


def _with_palette(drawn):
    if drawn.getextrema()[3][0] < 255:
        return drawn
    colours = drawn.convert("RGB")
    return colours.quantize(palette=colours.quantize(256, Image.Quantize.MEDIANCUT))


def picture_file(picture, path, origin):
    # A screen's backdrop is decoded in the frame that opens it; with a palette that takes a quarter of the time.
    if path.endswith(".png") and pixel_size(picture) == SCREEN_PIXELS:
        return cache.cached(("palette", picture.svg), lambda: encode(_with_palette(image(picture, path, origin))))
    if not path.endswith(".jpg"):
        return cache.cached(("png", pixel_size(picture), picture.svg), lambda: encode(image(picture, path, origin)))
    return cache.cached(
        ("jpeg", JPEG_QUALITY, pixel_size(picture), picture.svg),
        lambda: encode(image(picture, path, origin).convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0),
    )
