"""Makes every declared file and brings the output folder up to date."""

import hashlib

from . import cache, fonts, ini, registry, render, sheets, sources, stamp
from .errors import BakeError

CHECKED_TABLES = ("AdditionalEffectInfo", "SkillInfo", "FightGlobalStateInfo")


def _language_file():
    sections = {}
    for (section, key), entry in sorted(registry.texts.items()):
        sections.setdefault(section, {})[key] = entry.value
    return ini.encode(sections)


def _file_bytes(path, entry):
    try:
        data = entry.value() if callable(entry.value) else entry.value
        return data if isinstance(data, bytes) else data.encode()
    except Exception as error:
        raise BakeError(f"{entry.origin}: cannot make '{path}': {sources.explain(error)}") from None


def _digests(files):
    tables = {name: files.get(f"ini/{name}.ini") for name in CHECKED_TABLES}
    return "".join(f"{name}={hashlib.md5(data).hexdigest()}\n" for name, data in tables.items() if data).encode()


def _picture_files():
    """(output path, declared path, pixels per point) of every picture file, with the resource folder's copies."""
    files = []
    for path in registry.pictures:
        scale = registry.picture_scales.get(path)
        files.append((path, path, render.PIXELS_PER_POINT * (scale or 1)))
        if scale:
            files.append((f"{render.RESOURCE_FOLDER}/{path}", path, render.RESOURCE_FOLDER_PIXELS_PER_POINT * scale))
    return files


def _pack():
    own = "".join(
        f"{out}={density:g}\n" for out, path, density in sorted(_picture_files()) if path in registry.picture_scales
    )
    return (f"pixelsPerPoint={render.PIXELS_PER_POINT}\n" + (f"[pictures]\n{own}" if own else "")).encode()


def _make_all():
    made = {}

    def add(files, origin="the baker"):
        for path, data in files.items():
            registry.declare(made, "file", path, data, origin)

    add({"pack.ini": _pack(), "ini/languageText.ini": _language_file()})
    for path, entry in list(registry.files.items()):
        add({path: _file_bytes(path, entry)}, entry.origin)
    tables = {path: entry.value for path, entry in made.items() if path.startswith("ini/")}
    add({"digests.ini": _digests(tables)})

    used = "".join(c for c in set(b"".join(tables.values()).decode(errors="ignore")) if c.isprintable())
    for name in registry.fonts:
        add(fonts.bake(name, used))
    for files in render.in_parallel(sheets.bake, registry.sheet_names):
        add(files)
    pictures, files = registry.pictures, _picture_files()
    drawn = render.in_parallel(
        lambda file: render.picture_file(pictures[file[1]].value, file[0], pictures[file[1]].origin, file[2]), files
    )
    for (out, path, _), data in zip(files, drawn):
        add({out: data}, pictures[path].origin)
    return {path: entry.value for path, entry in made.items()}


def bake(out, state):
    """Writes nothing unless every source is sound; leaves unchanged files alone and removes stale ones."""
    files = _make_all()
    for path, data in files.items():
        target = out / path
        if not target.is_file() or target.read_bytes() != data:
            cache.write_atomically(target, data)
    for path in set(stamp.read(out)["files"]) - set(files):
        (out / path).unlink(missing_ok=True)
    stamp.write(out, state, files)
