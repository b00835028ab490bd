#!/bin/sh
# Runs a program on its own virtual display: Xvfb picks a free display number itself
# (-displayfd), so any number of these can start at once. Usage: run_in_xvfb.sh SCREEN PROGRAM [ARGS]
set -eu
screen=$1
shift
dir=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/log" >&2; exit 1; }
DISPLAY=:$(cat "$dir/display") "$@"
