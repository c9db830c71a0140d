"""The icon pack: fetched once with npm into the cache, and checked against its digest."""

import difflib
import functools
import hashlib
import io
import json
import tarfile
import tempfile
from pathlib import Path

from . import cache, render
from .errors import BakeError

PACKAGE = "@iconify-json/game-icons@1.2.4"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"
GRID = 512


def _fetch():
    with tempfile.TemporaryDirectory() as folder:
        render.run_tool(["npm", "pack", "--ignore-scripts", PACKAGE], cwd=folder)
        archive = next(Path(folder).glob("*.tgz")).read_bytes()
    if hashlib.sha256(archive).hexdigest() != SHA256:
        raise BakeError(f"the download of {PACKAGE} does not have the expected SHA-256")
    with tarfile.open(fileobj=io.BytesIO(archive)) as members:
        return members.extractfile("package/icons.json").read()


@functools.cache
def icons():
    return json.loads(cache.cached((PACKAGE, SHA256), _fetch))["icons"]


def body(name):
    """The icon's SVG elements on a GRID x GRID square, without a fill of their own."""
    if name not in icons():
        similar = [other for other in icons() if name in other][:4] + difflib.get_close_matches(name, icons(), 4)
        raise BakeError(f"unknown icon '{name}'" + (f" (similar: {', '.join(similar)})" if similar else ""))
    return icons()[name]["body"].replace(' fill="currentColor"', "")
