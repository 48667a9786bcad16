#!/usr/bin/env bash
# Builds the editor with its drivers and data files, sets it up on first use
# and starts it: ./bom.sh [DOCUMENT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" >/dev/null

prog="$here/build/bom"
driver=term
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then driver=sdl; fi
if [ ! -f "$prog/bom.cnf" ]; then "$prog/riredoru"; fi
"$prog/riredoru" --driver "$driver" >/dev/null
exec "$prog/bom" "$@"
