#!/usr/bin/env bash
# tools/tidy.sh [--all]: clang-tidy, with the checks of .clang-tidy, over the C++ sources that differ from where this
# branch left main (committed or not), or with --all over every one. A finding fails it. TIDY_JOBS sets how many run
# at once (all the processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(engine src sandbox tests bench)
files=()
if [ "${1:-}" = --all ]; then
  mapfile -t files < <(find "${folders[@]}" -name '*.cpp' | sort)
elif git rev-parse --verify --quiet HEAD >/dev/null; then
  base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  while read -r file; do
    # A header is checked through its own source, which the compile commands know how to build.
    [[ $file == *.h && -f ${file%.h}.cpp ]] && file=${file%.h}.cpp
    if [ -f "$file" ]; then files+=("$file"); fi
  done < <({
    git diff --name-only "$base" -- "${folders[@]}"
    git ls-files --others --exclude-standard -- "${folders[@]}"
  } | grep -E '\.(cpp|h)$' | sort -u)
fi
[ ${#files[@]} -gt 0 ] || exit 0
if ! command -v clang-tidy >/dev/null; then
  echo "clang-tidy is not installed, so it checked nothing." >&2
  exit 0
fi

# The lint preset only writes the compile commands: clang-tidy cannot read the compiler's precompiled headers.
[ -f build/lint/build.ninja ] || cmake --preset lint --log-level=WARNING >/dev/null
# Takes in the sources added or removed since; it speaks only when that fails.
if ! output=$(ninja -C build/lint build.ninja 2>&1); then
  echo "$output" >&2
  exit 1
fi

echo "clang-tidy: ${#files[@]} files" >&2
printf '%s\n' "${files[@]}" | sort -u | xargs -P"${TIDY_JOBS:-$(nproc)}" -n1 clang-tidy -p build/lint --quiet 2>&1 |
  { grep -Ev '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$' || true; }
