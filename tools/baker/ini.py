"""Reads the plain key=value sources and writes the strict form: byte-order mark and CR LF."""

import re

from . import registry
from .errors import BakeError

BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def lines_of(path):
    """(origin, line) for each line that is neither blank nor a ';' comment."""
    try:
        text = path.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError as error:
        raise BakeError(f"{registry.describe(path)}: not UTF-8 ({error.reason} at byte {error.start})") from None
    for number, line in enumerate(text.split("\n"), 1):
        line = line.lstrip()
        if line and not line.startswith(";"):
            yield registry.describe(path, number), line


def split_entry(origin, line):
    """The key and the value of a line. The value is kept as written, spaces included."""
    key, equals, value = line.partition("=")
    if not equals or not key.strip() or key.startswith("["):
        raise BakeError(f"{origin}: expected key=value, found '{line}'")
    return key.strip(), value


def variants(text, origin=None):
    """A text that the player reads, as the game wants it: twice, in double quotes."""
    text = text[1:-1] if _is_one_quoted_text(text) else text
    if '"' in text:
        raise BakeError(
            (f"{origin}: " if origin else "") + f"a text cannot hold a straight double quote, use “ ”: {text}"
        )
    return f'"{text}","{text}"'


def _is_one_quoted_text(value):
    return re.fullmatch(r'"[^"]*"', value) is not None


def read_table(path):
    sections = {}
    entries = None
    for origin, line in lines_of(path):
        if line.startswith("[") and line.rstrip().endswith("]"):
            entries = {}
            registry.declare(sections, "section", line.rstrip()[1:-1], entries, origin)
        elif entries is None:
            raise BakeError(f"{origin}: '{line}' stands before the first section")
        else:
            key, value = split_entry(origin, line)
            registry.declare(entries, "key", key, variants(value) if _is_one_quoted_text(value) else value, origin)
    return {name: {key: entry.value for key, entry in section.value.items()} for name, section in sections.items()}


def format_value(value):
    """Lists are joined by commas, tuples become {x,y}, flags 0 or 1, and a line break a backslash and n."""
    if isinstance(value, list):
        return ",".join(map(format_value, value))
    if isinstance(value, tuple):
        return "{" + format_value(list(value)) + "}"
    if isinstance(value, bool):
        return str(int(value))
    if isinstance(value, float):
        return f"{value:.10g}"
    return str(value).replace("\r", "").replace("\n", "\\n")


def encode(sections):
    lines = []
    for name, entries in sections.items():
        lines.append(f"[{name}]")
        lines += [f"{key}={format_value(value)}" for key, value in entries.items()]
    return BYTE_ORDER_MARK + "".join(line + "\r\n" for line in lines).encode()
