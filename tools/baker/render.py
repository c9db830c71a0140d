"""Turns pictures into pixels with librsvg."""

import io
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from . import cache, rsvg
from .errors import BakeError

PIXELS_PER_POINT = 2
# A picture that the game shows scaled down is also baked for the folder of windows up to 768 pixels high, at the
# density of the default window of 1200 x 720, where it is then drawn pixel for pixel.
RESOURCE_FOLDER, RESOURCE_FOLDER_PIXELS_PER_POINT = "ipad", 1.5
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


def pixel_size(picture, density=PIXELS_PER_POINT):
    return tuple(max(1, round(side * density)) for side in picture.size)


def encode(image, kind="PNG", **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


def image(picture, name, origin, density=PIXELS_PER_POINT):
    try:
        return rsvg.draw(picture.svg, pixel_size(picture, density))
    except BakeError as error:
        raise BakeError(f"{origin}: cannot draw '{name}': {error}") from None


def _with_palette(drawn):
    if drawn.getextrema()[3][0] < 255:
        return drawn
    colours = drawn.convert("RGB")
    return colours.quantize(palette=colours.quantize(256, Image.Quantize.MEDIANCUT))


def picture_file(picture, path, origin, density=PIXELS_PER_POINT):
    size = pixel_size(picture, density)
    # A screen's backdrop is decoded ahead of the frame that opens it; with a palette that takes a quarter of the time.
    if path.endswith(".png") and size == SCREEN_PIXELS:
        return cache.cached(("palette", picture.svg), lambda: encode(_with_palette(image(picture, path, origin))))
    if not path.endswith(".jpg"):
        return cache.cached(("png", size, picture.svg), lambda: encode(image(picture, path, origin, density)))
    return cache.cached(
        ("jpeg", JPEG_QUALITY, size, picture.svg),
        lambda: encode(
            image(picture, path, origin, density).convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0
        ),
    )
