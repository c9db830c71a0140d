#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...]: sets the machine up and builds into build/PRESET. Progress goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

tools/setup.sh
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
ninja -C "build/$preset" "$@" >&2
