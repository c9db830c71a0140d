"""librsvg, called in this process: starting its program takes several times as long as drawing most pictures."""

import ctypes
import functools
import re
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

from PIL import Image

from .errors import BakeError

_PREMULTIPLIED_ARGB = 0
_TRANSLUCENT_SHAPE = re.compile(
    r'(<(?:path|rect|circle|ellipse|line|polygon|polyline)\b[^<>]*?) opacity="([^"]*)"([^<>]*>)'
)


class _Error(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


_SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_get_intrinsic_size_in_pixels": (c_int, c_void_p, c_void_p, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "cairo_image_surface_create_for_data": (c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_scale": (None, c_void_p, c_double, c_double),
    "cairo_destroy": (None, c_void_p),
    "cairo_surface_destroy": (None, c_void_p),
    "g_object_unref": (None, c_void_p),
}


@functools.cache
def _library():
    """The library's handle also finds the functions of those that it is built on."""
    try:
        library = ctypes.CDLL("librsvg-2.so.2")
    except OSError:
        raise BakeError("librsvg is not installed; tools/packages.txt lists what the build needs") from None
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _without_layer(shape):
    """Opacity costs a layer as large as the picture. A shape with one paint looks the same with that paint thinned."""
    start, opacity, end = shape.groups()
    rest = start + end
    one_paint = ' fill="none"' in rest or ' stroke="none"' in rest or " stroke=" not in rest
    if not one_paint or "-opacity=" in rest or " filter=" in rest:
        return shape[0]
    return f'{start} fill-opacity="{opacity}" stroke-opacity="{opacity}"{end}'


def draw(svg, size):
    """The document, stretched to the size in pixels, as an RGBA image with straight alpha."""
    library, error = _library(), POINTER(_Error)()
    source = _TRANSLUCENT_SHAPE.sub(_without_layer, svg).encode()
    document = library.rsvg_handle_new_from_data(source, len(source), byref(error))
    if not document:
        raise BakeError(error.contents.message.decode(errors="replace"))

    (width, height), own_width, own_height = size, c_double(), c_double()
    library.rsvg_handle_get_intrinsic_size_in_pixels(document, byref(own_width), byref(own_height))
    viewport = (c_double * 4)(0, 0, own_width.value or width, own_height.value or height)
    pixels = ctypes.create_string_buffer(4 * width * height)
    surface = library.cairo_image_surface_create_for_data(pixels, _PREMULTIPLIED_ARGB, width, height, 4 * width)
    context = library.cairo_create(surface)
    library.cairo_scale(context, width / viewport[2], height / viewport[3])
    drawn = library.rsvg_handle_render_document(document, context, viewport, byref(error))
    library.cairo_destroy(context)
    library.cairo_surface_destroy(surface)
    library.g_object_unref(document)
    if not drawn:
        raise BakeError(error.contents.message.decode(errors="replace"))
    return Image.frombytes("RGBA", size, pixels.raw, "raw", "BGRa")
