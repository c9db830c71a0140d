"""Slow results kept under the hash of their inputs. Several bakes may share one folder at once."""

import hashlib
import os
import threading
from pathlib import Path

_folder = None


def use_folder(folder):
    global _folder
    _folder = folder


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    partial.write_bytes(data)
    os.replace(partial, path)


def cached(inputs, make):
    """The bytes that make() gives; it runs only when these inputs (anything with a stable repr) are new."""
    key = hashlib.sha256(repr(inputs).encode()).hexdigest()
    path = _folder / key[:2] / key[2:]
    try:
        return path.read_bytes()
    except FileNotFoundError:
        data = make()
        write_atomically(path, data)
        return data


def code_of(*files):
    """A cache input that changes when one of the files does."""
    return [hashlib.sha256(Path(file).read_bytes()).hexdigest() for file in files]
