"""One entry of a layout file: where its node will stand, and its XML."""

from xml.sax.saxutils import escape, quoteattr

from . import registry
from .api import frame_size
from .box import Box
from .errors import BakeError

CENTRE = (0.5, 0.5)

# The common settings that the game reads for each type, besides pos, zorder and visible.
_PICTURE = {"anchor", "scale", "opacity", "color"}
_READS = {
    "sprite": _PICTURE | {"rotation", "content_size"},
    "progress": _PICTURE | {"rotation", "content_size"},
    "nine_slice": _PICTURE,
    "font_label": _PICTURE,
    "bitmap_label": _PICTURE,
    "menu_item": _PICTURE | {"rotation", "enabled", "is_selected"},
    "menu": {"anchor", "scale", "enabled"},
    "layer": {"touch_mode", "touch_priority", "touch_enabled"},
    "TextFieldTTFWithCursor": {"anchor", "scale", "color"},
    "CommonBarNode": {"anchor", "scale"},
    "CommonControlSlider": {"anchor", "enabled", "default_touch_priority"},
    "DynamicRectBorder": {"anchor", "scale"},
}


def spell(value):
    """A value as layout files write it. A function stands for a value that needs the frames' sizes."""
    if callable(value):
        return spell(value())
    if isinstance(value, Box):
        return spell((value[:2], value[2:]))
    if isinstance(value, (tuple, list)):
        return "{" + ",".join(map(spell, value)) + "}"
    if isinstance(value, float):
        return f"{round(value, 4):g}"
    return str(int(value)) if isinstance(value, bool) else str(value)


def element(tag, value):
    # The parser folds white space unless it is written as references.
    text = escape(spell(value)).replace("\n", "&#x0A;")
    if text != text.strip() or "  " in text:
        text = text.replace(" ", "&#x20;")
    return f"<{tag}>{text}</{tag}>"


def rgb(colour):
    """From "#rrggbb" or a palette Tone (its light side); a colour name or (r, g, b) stays as it is."""
    colour = getattr(colour, "light", colour)
    return tuple(bytes.fromhex(colour[1:7])) if isinstance(colour, str) and colour.startswith("#") else colour


def size_of(picture):
    size = frame_size(picture)
    if not size:
        raise BakeError(f"nothing draws '{picture}'")
    return size


def resolved(value):
    return value() if callable(value) else value


class Entry:
    """`at` is on the screen; with `parent`, the entry whose node the code adds this one to, it is written relative to that."""

    def __init__(self, name, kind, at, extent, settings, pictures=(), parent=None, z=None, **common):
        unread = set(common) - _READS.get(kind, set()) - {"visible"}
        if unread:
            raise BakeError(f"'{name}': the game reads no {', '.join(sorted(unread))} for a {kind}")
        if isinstance(common.get("scale"), (int, float)):
            common["scale"] = (common["scale"],) * 2
        if "color" in common:
            common["color"] = rgb(common["color"])
        self.name, self.kind, self.parent = name, kind, parent
        self.origin = registry.caller()
        self._at, self._extent, self._pictures = at, extent, [picture for picture in pictures if picture]
        self.settings = {**settings, **common, "zorder": z}

    @property
    def at(self):
        return resolved(self._at)

    @property
    def scale(self):
        """On the screen."""
        own = resolved(self.settings.get("scale")) or (1, 1)
        outer = self.parent.scale if self.parent else (1, 1)
        return own[0] * outer[0], own[1] * outer[1]

    @property
    def box(self):
        """What the node covers on the screen. Where a picture gives the size, ask from a function given to emit()."""
        if isinstance(self._extent, Box):
            return self._extent
        width, height = (length * scale for length, scale in zip(resolved(self._extent), self.scale))
        across, up = self.settings.get("anchor", CENTRE)
        return Box(self.at[0] - across * width, self.at[1] - up * height, width, height)

    def _position(self):
        if not self.parent:
            return self.at
        return tuple((self.at[axis] - self.parent.box[axis]) / self.parent.scale[axis] for axis in (0, 1))

    def xml(self):
        try:
            for picture in self._pictures:
                size_of(picture)
            settings = {**self.settings, "pos": None if self._at is None else self._position()}
            body = "".join(element(tag, value) for tag, value in settings.items() if value is not None)
        except BakeError as error:
            raise BakeError(f"{self.origin}: '{self.name}': {error}") from None
        return f"<entry name={quoteattr(self.name)} type={quoteattr(self.kind)}>{body}</entry>"
