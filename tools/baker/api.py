"""What a Python source calls to put something into the baked content."""

from pathlib import PurePosixPath

from . import ini, registry
from .draw import Picture
from .errors import BakeError


def _checked_path(path):
    if path.startswith("/") or ".." in PurePosixPath(path).parts:
        raise BakeError(f"'{path}' lies outside the output folder")
    return path


def _checked_picture(name, drawing):
    if not isinstance(drawing, Picture):
        raise BakeError(f"'{name}' must be a Picture(width, height, *shapes)")
    return drawing


def emit(path, data):
    """Any file: text, bytes, or a function giving either, which is called after all sources have run."""
    registry.declare(registry.files, "file", _checked_path(path), data)


def picture(path, drawing, shown_at=1):
    """A stand-alone picture; the path ends in .png or .jpg. One that the game always shows scaled down, by shown_at,
    gets only the pixels that it needs there, and pack.ini states its density."""
    if not 0 < shown_at <= 1:
        raise BakeError(f"'{path}': shown_at must lie in (0, 1]")
    registry.declare(registry.pictures, "picture", _checked_path(path), _checked_picture(path, drawing))
    if shown_at != 1:
        registry.picture_scales[path] = shown_at


def table(name, sections):
    """ini/<name>.ini from {section: {key: value}}; see ini.format_value for the values."""
    emit(f"ini/{name}.ini", ini.encode(sections))


def texts(section, entries):
    """Computed entries of the language file."""
    for key, text in entries.items():
        registry.declare(registry.texts, "text", (section, str(key)), shown(text))


def shown(text):
    """A table value that the player reads, such as a name: "text","text"."""
    return ini.variants(ini.format_value(text))


def quoted(*values):
    """A table value that reads as a list of texts: "a","b"."""
    return ",".join(f'"{value}"' for value in values)


def frame_size(name):
    """(width, height) in points of a frame or stand-alone picture, or None. For functions given to emit()."""
    if name in registry.pictures:
        return registry.pictures[name].value.size
    entry = registry.frames.get(registry.frame_name(name))
    return entry and entry.value.picture.size


class Sheet:
    """One of the sheets of content/sheets/names.txt. `sheet["name"] = picture` adds the frame "name.png"."""

    def __init__(self, name):
        if name not in registry.sheet_names:
            raise BakeError(f"unknown sheet '{name}'")
        self.name = name

    def __setitem__(self, name, drawing):
        frame = registry.Frame(self.name, _checked_picture(name, drawing))
        registry.declare(registry.frames, "frame", registry.frame_name(name), frame)
