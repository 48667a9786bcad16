#!/usr/bin/env bash
# Builds the Debian package of the editor: build/bom_<version>_<arch>.deb,
# with its dependencies found by dpkg-shlibdeps. Install it with
#   sudo apt install ./build/bom_1.2_amd64.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target editor -j"$(nproc)" >/dev/null
cd "$here/build"
cpack -G DEB >/dev/null
ls "$here"/build/bom_*.deb
