#!/usr/bin/env bash
# One entry point for developers and CI.
#   tools/run.sh game [velorim options]   build (gcc lane) and run the game
#   tools/run.sh test                      build and test both lanes (gcc, clang-asan), then check
#                                          that the release executable has no test panel
#   tools/run.sh bench                     build the Release lane and run the benchmarks
# Each first installs the Debian packages listed in tools/packages.txt that are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

install_missing() {
  local wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' tools/packages.txt)
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

cmd="${1:-test}"
shift || true
install_missing
case "$cmd" in
  game)
    cmake --preset gcc >/dev/null
    cmake --build --preset gcc --target velorim
    exec build/gcc/src/app/velorim "$@"
    ;;
  test)
    cmake --workflow --preset clang-asan
    cmake --workflow --preset gcc
    bash .ci/release_check.sh
    ;;
  bench)
    cmake --workflow --preset release
    for b in build/release/bench/bench_*; do [ -x "$b" ] && "$b" "$@"; done
    ;;
  *)
    echo "usage: tools/run.sh game|test|bench" >&2
    exit 2
    ;;
esac
