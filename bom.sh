#!/usr/bin/env bash
# Builds the editor with its drivers and data files, sets it up on first use
# and starts it: ./bom.sh [DOCUMENT]. The tests are built by ./test.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the editor needs; the build's own percentage on one line, its
# errors as they come.
cmake --build "$here/build" --target editor -j"$(nproc)" | while IFS= read -r line; do
  case "$line" in
    "["*"%]"*) printf '\rBuilding the editor: %s' "${line%%]*}]" ;;
  esac
done
printf '\rBuilding the editor: done.  \n'

prog="$here/build/bom"
driver=term
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then driver=sdl; fi
if [ ! -f "$prog/bom.cnf" ]; then "$prog/riredoru"; fi
"$prog/riredoru" --driver "$driver" >/dev/null
exec "$prog/bom" "$@"
