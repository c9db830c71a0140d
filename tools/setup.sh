#!/usr/bin/env bash
# Installs whatever tools/packages.txt names and this machine lacks.
set -euo pipefail
cd "$(dirname "$0")"

if ! command -v dpkg-query >/dev/null; then
  echo "This is no Debian system: install the equivalents of tools/packages.txt yourself." >&2
  exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
for package in $(grep -v '^#' packages.txt); do
  # Node.js often comes from elsewhere, with an npm that Debian's would conflict with.
  if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
  grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Tolvar needs these packages to build and run: ${missing[*]}" >&2
as_root=()
if [ "$(id -u)" != 0 ]; then
  echo "Installing them with apt-get takes root's rights, so sudo may ask for your password." >&2
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
