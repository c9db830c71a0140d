#!/usr/bin/env python3
"""Fails when a folder includes one that is not below it, or when SDL is included outside engine/sdl."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Low to high. A folder includes only itself and folders on earlier rows.
ROWS = [
    # The engine, inside: the backend sits at the top and implements what the lower folders declare.
    ["engine/base"],
    ["engine/system"],
    ["engine/graphics"],
    ["engine/scene"],
    ["engine/widgets"],
    ["engine/actions"],
    ["engine/input"],
    ["engine/sdl"],
    ["platform"],
    ["data"],
    ["net", "fight", "ui"],
    ["skeleton"],
    ["effects", "screens/common"],
    ["fight_view"],
    ["screens/entry", "screens/city", "screens/heroes", "screens/campaign", "screens/social"],
    ["app"],
    ["sandbox"],
    ["tests"],
    # The benchmarks play the tests' journeys and find the build as the tests do.
    ["bench"],
]
ROW_OF = {folder: row for row, folders in enumerate(ROWS) for folder in folders}

# Inside fight/, low to high. A part includes only parts on its own row or earlier ones. A part is a
# subfolder or, in fight/ itself, a file named without its suffix; the rest of fight/ is the lowest row.
FIGHT_ROWS = [
    ["fight", "fight/units"],
    ["fight/path", "fight/states", "fight/skills"],
    ["fight/fight_state", "fight/fight_controller", "fight/army"],
    ["fight/tutorial"],
]
FIGHT_ROW_OF = {part: row for row, parts in enumerate(FIGHT_ROWS) for part in parts}
# Inside ui/, low to high: the layout reader, the widgets (with the reader's builders of the toolkit's own widgets),
# the dialogs. Every file lies in one of the three.
UI_ROWS = ["ui/layout", "ui/widgets", "ui/dialogs"]
# The city screen's parts are handed what they need and report through a sink, so none includes another, nor the layer
# that holds them all; the map is the one they share.
CITY_PARTS = [
    "screens/city/" + part
    for part in (
        "building_doors",
        "building_menu",
        "city_commands",
        "city_panel",
        "city_placement",
        "city_timers",
        "npc_army",
        "city_view",
        "main_game_layer",
    )
]
CITY_SHARED = {"screens/city/city_view"}
HIGHEST_FOR_SANDBOX = ROW_OF["data"]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def folder_of(name):
    return max((folder for folder in ROW_OF if name.startswith(folder + "/")), key=len, default=None)


def fight_part_of(name):
    return max((part for part in FIGHT_ROW_OF if name.startswith((part + "/", part + "."))), key=len)


def fight_fault(name, included):
    own, other = fight_part_of(name), fight_part_of(included)
    if FIGHT_ROW_OF[other] <= FIGHT_ROW_OF[own]:
        return None
    return f"{own} may not include {other}"


def ui_fault(name, included):
    own, other = (next((part for part in UI_ROWS if path.startswith(part + "/")), None) for path in (name, included))
    if own is None:
        return "this file belongs in ui/layout, ui/widgets or ui/dialogs"
    if other is None:
        return f"{included} is in no folder of ui"
    return f"{own} may not include {other}" if UI_ROWS.index(other) > UI_ROWS.index(own) else None


def city_fault(name, included):
    own, other = (path.rsplit(".", 1)[0] for path in (name, included))
    if own not in CITY_PARTS or other not in CITY_PARTS or own == other or other in CITY_SHARED:
        return None
    return None if own == "screens/city/main_game_layer" else f"the city's part {own} may not include {other}"


def fault(name, quote, included):
    if quote == "<":
        return (
            "SDL belongs in engine/sdl" if included.startswith("SDL") and not name.startswith("engine/sdl/") else None
        )
    own, other = folder_of(name), folder_of(included)
    if own is None:
        return "this file is in no known folder"
    if other is None or ".." in included:
        return "includes are rooted at the repository or at src"
    if own == other == "fight":
        return fight_fault(name, included)
    if own == other == "ui":
        return ui_fault(name, included)
    if own == other == "screens/city":
        return city_fault(name, included)
    highest = HIGHEST_FOR_SANDBOX if own == "sandbox" else ROW_OF[own] - 1
    return f"{own} may not include {other}" if other != own and ROW_OF[other] > highest else None


def main():
    faults = 0
    for top in ("engine", "src", "sandbox", "tests", "bench"):
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            shown = path.relative_to(ROOT).as_posix()
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = INCLUDE.match(line)
                if match and (why := fault(shown.removeprefix("src/"), *match.groups())):
                    print(f"{shown}:{number}: {match[2]}: {why}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
