"""Remembers what an output folder was baked from, so that a run without changes does nothing."""

import hashlib
import json
import os

STAMP_FILE = ".baked"


def of_folders(*folders):
    """A digest of the name, size and time of every file under the folders."""
    digest = hashlib.sha256()
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = sorted(child for child in children if child != "__pycache__")
            for name in sorted(names):
                status = os.stat(os.path.join(parent, name))
                digest.update(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def read(out):
    try:
        return json.loads((out / STAMP_FILE).read_text())
    except (OSError, ValueError):
        return {"state": None, "files": []}


def write(out, state, files):
    (out / STAMP_FILE).write_text(json.dumps({"state": state, "files": sorted(files)}))


def is_current(out, state):
    last = read(out)
    return last["state"] == state and all(os.path.exists(f"{out}/{name}") for name in last["files"])
