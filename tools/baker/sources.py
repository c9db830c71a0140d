"""Finds the sources under content/ and lets each declare what it makes."""

import importlib
import sys
import traceback
import types

from . import ini, registry
from .errors import BakeError


def explain(error):
    """Words an exception as 'file:line: reason', naming the innermost line that belongs to a source."""
    root = str(registry.source_root)
    reason = str(error) if isinstance(error, BakeError) else f"{type(error).__name__}: {error}"
    if reason.startswith(registry.source_root.name + "/"):
        return reason
    places = [(step.filename, step.lineno) for step in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        places.append((error.filename or "", error.lineno))
    ours = [registry.describe(*place) for place in places if place[0].startswith(root)]
    if not ours:
        return reason
    return f"{ours[-1]}: {reason}" + (f" (from {ours[0]})" if ours[0] != ours[-1] else "")


def _run_python(root):
    # Sources are imported as content.<folder>.<file>, so one may import another and each still runs once.
    package = types.ModuleType("content")
    package.__path__ = [str(root)]
    sys.modules["content"] = package
    for path in sorted(root.rglob("*.py")):
        parts = [part for part in path.relative_to(root).with_suffix("").parts if part != "__init__"]
        try:
            importlib.import_module(".".join(["content", *parts]))
        except Exception as error:
            raise BakeError(explain(error)) from None


def _read_manifest(path):
    sheet = path.parent.name
    if sheet not in registry.sheet_names:
        raise BakeError(f"{registry.describe(path)}: unknown sheet '{sheet}'")
    for origin, line in ini.lines_of(path):
        name, drawn_name = ini.split_entry(origin, line)
        drawn = registry.frames.get(registry.frame_name(drawn_name.strip()))
        if not drawn:
            raise BakeError(f"{origin}: nothing draws '{drawn_name.strip()}'")
        frame = registry.Frame(sheet, drawn.value.picture)
        registry.declare(registry.frames, "frame", registry.frame_name(name), frame, origin)


def _read_texts(path):
    section = path.name.split(".")[0]
    for origin, line in ini.lines_of(path):
        if line.rstrip() != f"[{section}]":
            key, text = ini.split_entry(origin, line)
            registry.declare(registry.texts, "text", (section, key), ini.variants(text, origin), origin)


def load(root):
    if not root.is_dir():
        raise BakeError(f"{root} is not a folder")
    registry.source_root = root
    for path in root.glob("sheets/names.txt"):
        registry.sheet_names += [name for _, line in ini.lines_of(path) for name in line.split()]
    for path in sorted(root.glob("tables/**/*.ini")):
        data = ini.encode(ini.read_table(path))
        registry.declare(registry.files, "file", f"ini/{path.name}", data, registry.describe(path))
    for path in sorted(root.glob("texts/**/*.ini")):
        _read_texts(path)
    for path in sorted(root.glob("files/**/*")):
        if path.is_file():
            name = str(path.relative_to(root / "files"))
            registry.declare(registry.files, "file", name, path.read_bytes(), registry.describe(path))
    _run_python(root)
    for path in sorted(root.glob("sheets/*/*.ini")):
        _read_manifest(path)
