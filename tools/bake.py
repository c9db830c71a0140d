#!/usr/bin/python3
"""Bakes the sources in content/ into the files that the game reads. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

# After the line above, so that the baker leaves no compiled files in the source tree.
from baker import stamp  # noqa: E402
from baker.errors import BakeError  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=ROOT / "content", help="the folder of sources")
    parser.add_argument("--out", type=Path, default=ROOT / "build/content", help="the folder to bake into")
    parser.add_argument("--list", action="store_true", help="print the chosen pictures with their sizes")
    parser.add_argument("--contact", type=Path, metavar="PNG", help="draw the chosen pictures on a contact sheet")
    parser.add_argument("--zoom", type=float, default=1, help="pixels per design point on the contact sheet")
    parser.add_argument("--icons", metavar="WORD", help="print the names in the icon pack that hold the word")
    parser.add_argument(
        "patterns", nargs="*", help="chooses pictures by name, sheet or source ('button_*', 'art/shared/*')"
    )
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    source, out = arguments.source.resolve(), arguments.out.resolve()
    previewing = arguments.list or arguments.contact or arguments.icons
    state = stamp.of_folders(source, ROOT / "tools/baker")
    if not previewing and stamp.is_current(out, state):
        return

    # Imported late: Pillow and numpy take longer to load than a run without changes takes in all.
    from baker import cache, contact, icon_pack, pipeline, sources

    cache.use_folder(Path(os.environ.get("TOLVAR_BAKE_CACHE") or ROOT / "build/bake-cache"))
    if arguments.icons:
        print(*(name for name in icon_pack.icons() if arguments.icons in name))
        return
    sources.load(source)
    if not previewing:
        pipeline.bake(out, state)
    if arguments.list:
        contact.print_list(arguments.patterns)
    if arguments.contact:
        contact.draw_sheet(arguments.patterns, arguments.contact, arguments.zoom)


if __name__ == "__main__":
    try:
        main()
    except (BakeError, OSError) as error:
        sys.exit(f"bake: error: {error}")
