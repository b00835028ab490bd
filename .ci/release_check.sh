#!/usr/bin/env bash
# The release preset's executable carries no hidden test panel: none of its code (the class name is
# part of every symbol and type name of the panel) and not the text of its saved key. The
# development executable of the gcc lane, when it is built, must carry both, so that the check
# cannot pass by looking at nothing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target velorim
release=build/release/src/app/velorim
development=build/gcc/src/app/velorim
fail=0
for marker in "MKTCheatCanvas" "cheatable canvas"; do
  if grep -aqF "$marker" "$release" || nm -C "$release" 2>/dev/null | grep -qF "$marker"; then
    echo "release check: $release contains \"$marker\"" >&2
    fail=1
  fi
  if [ -x "$development" ] && ! grep -aqF "$marker" "$development"; then
    echo "release check: the development executable lacks \"$marker\"; the check sees nothing" >&2
    fail=1
  fi
done
[ "$fail" -eq 0 ] && echo "release check: $release carries no test panel"
exit "$fail"
