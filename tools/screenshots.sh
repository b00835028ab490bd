#!/bin/sh
# Makes the pictures of docs/screenshots/ from fixed saves (a new player; a returning player at a
# chosen level), in a real window on the virtual clock under a virtual display: the window test
# binary's Screenshots cases write them when VELORIM_SCREENSHOTS names a folder.
#   tools/screenshots.sh [build folder]     (default: build/gcc)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/gcc"}
cmake --build "$build" --target test_window
mkdir -p "$root/docs/screenshots"
VELORIM_SCREENSHOTS="$root/docs/screenshots" xvfb-run -a -s "-screen 0 1600x1400x24" \
  "$build/tests/test_window" --gtest_filter='Screenshots.*'
ls "$root/docs/screenshots"
