#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the data builders and the tests need,
# when any is missing. Runs as root (apt-get) or through sudo.
set -euo pipefail

PACKAGES=(
  # The build and the tests. The libraries are checked at configure time by
  # cmake/system_dependencies.cmake, which names the package of each.
  # No parentheses in these comments: scripts read this list up to the first.
  build-essential cmake pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libhangul-dev libvterm-dev
  # Printing: PDF through cairo with a Korean font from fontconfig, CUPS
  # queues through libcups; the print tests read PDFs with poppler-utils and
  # start a private scheduler: cupsd from cups-daemon, lpadmin from
  # cups-client, the socket backend from cups.
  libcairo2-dev libfontconfig-dev fonts-nanum libcups2-dev cups-daemon cups-client cups poppler-utils
  # The Wansung round-trip tests compare with Python's euc-kr codec.
  python3
  # A real Korean document, the Debian FAQ in Korean: edited by the scenario
  # tests, paged through by bench_term_wire, cut up by bench_code_detection
  # and repeated by bench_growth.
  debian-faq-ko
  # Data the font and Hanja builders read, and bzip2 for the Unihan files.
  unifont xfonts-baekmuk console-setup-linux libhangul-data unicode-data bzip2
  # The benchmarks run vim beside the editor: bench_files, bench_startup, bench_term_wire.
  vim
  # iconv, the floor of the conversion and document benchmarks.
  libc-bin
  # msgunfmt, for the message catalogues of other languages that
  # bench_code_detection reads.
  gettext
  # The fuzzers, fuzz/run_fuzzers.sh: clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
  # The installed layout and its tests: dpkg-shlibdeps of dpkg-dev for the
  # package's dependencies, desktop-file-validate, groff and man for the man pages.
  dpkg-dev desktop-file-utils groff-base man-db
  # Trying the editor by hand: an X display for the SDL driver without a
  # screen, and a terminal multiplexer for the terminal driver.
  xvfb xauth tmux
  # Typing Korean through a system input method in the SDL window: ibus with
  # its Hangul engine, xdotool to type into the window, xwd to take a picture.
  ibus ibus-hangul xdotool x11-apps
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
