#!/usr/bin/env bash
# One entry point for developers and CI.
#   tools/run.sh game [velorim options]   build (gcc lane) and run the game
#   tools/run.sh test                      build and test both lanes (gcc, clang-asan), then check
#                                          that the release executable has no test panel
#   tools/run.sh bench                     build the Release lane and run the benchmarks
#   tools/run.sh server [server options]   build (gcc lane) and run the game server velorim-server
#   tools/run.sh server --db postgresql [server options]
#                                          the same on a throwaway PostgreSQL cluster (a temporary
#                                          folder, a free loopback port) with two server processes on
#                                          it, ports PORT and PORT+1 (--port, default 8443); all
#                                          stopped and deleted on exit
# Each first installs the Debian packages listed in tools/packages.txt that are missing.
#
# The builds and test runs are bounded by the machine's memory (see bound_jobs); test prints, at the
# end, each lane's wall time and the peak of the machine's used memory while it ran.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# Two velorim-server processes on one throwaway PostgreSQL cluster: initdb and pg_ctl (as the
# postgres user when run as root) in a temporary folder, on a free loopback port, with a password
# made up for the run (handed to the servers in PGPASSWORD, never on a command line). Ctrl-C or
# either server ending stops both servers and the cluster and deletes the folder.
serve_on_postgresql() {
  local bin=${VELORIM_PG_BIN:-/usr/lib/postgresql/15/bin} port=8443 args=() as=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) port=$2; shift 2 ;;
      --port=*) port=${1#--port=}; shift ;;
      *) args+=("$1"); shift ;;
    esac
  done
  local dir pgport
  dir=$(mktemp -d /tmp/velorim-pg-XXXXXX)
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$dir"
    as=(runuser -u postgres --)
  fi
  pgport=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  PGPASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  export PGPASSWORD
  (umask 077; printf '%s\n' "$PGPASSWORD" >"$dir/pw")
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir/pw"
  local pids=()
  stop_all() {
    trap - EXIT INT TERM  # once: on Ctrl-C, not again at the exit after it
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait "${pids[@]}" 2>/dev/null || true
    "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
  }
  trap stop_all EXIT INT TERM
  "${as[@]}" "$bin/initdb" -D "$dir/data" -U velorim --auth=scram-sha-256 --pwfile="$dir/pw" -E UTF8 >/dev/null
  rm -f "$dir/pw"
  "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
    -o "-p $pgport -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null
  "${as[@]}" "$bin/createdb" -h 127.0.0.1 -p "$pgport" -U velorim velorim
  local url="postgresql://velorim@127.0.0.1:$pgport/velorim"
  echo "database $url (cluster in $dir)"
  for i in 0 1; do
    build/gcc/src/gameserver/velorim-server --db "$url" --port $((port + i)) "${args[@]}" &
    pids+=($!)
  done
  wait -n "${pids[@]}"
}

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

# Job counts that fit this machine, from its cores and the memory available now: one compile job
# per core and per 1.5 GiB, one link job per 3 GiB (at most 4: a sanitizer test binary's link
# takes about 1.5 GB), one test job per core and per 2 GiB (at most 8). Each can be set in the
# environment instead: VELORIM_COMPILE_JOBS, VELORIM_LINK_JOBS, VELORIM_TEST_JOBS.
bound_jobs() {
  local cores avail_kib compile link tests
  cores=$(nproc)
  avail_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
  compile=$(( avail_kib * 2 / (3 * 1048576) ))
  link=$(( avail_kib / (3 * 1048576) ))
  tests=$(( avail_kib / (2 * 1048576) ))
  (( compile > cores )) && compile=$cores
  (( link > 4 )) && link=4
  (( tests > cores )) && tests=$cores
  (( tests > 8 )) && tests=8
  (( compile < 1 )) && compile=1
  (( link < 1 )) && link=1
  (( tests < 1 )) && tests=1
  export VELORIM_COMPILE_JOBS="${VELORIM_COMPILE_JOBS:-$compile}"
  export VELORIM_LINK_JOBS="${VELORIM_LINK_JOBS:-$link}"
  export VELORIM_TEST_JOBS="${VELORIM_TEST_JOBS:-$tests}"
  export CTEST_PARALLEL_LEVEL="$VELORIM_TEST_JOBS"
  echo "jobs: compile $VELORIM_COMPILE_JOBS, link $VELORIM_LINK_JOBS, test $VELORIM_TEST_JOBS" \
       "($cores cores, $(( avail_kib / 1048576 )) GiB available)"
}

# Memory watch of the test command: the machine's used memory (MemTotal - MemAvailable) sampled
# every second into a file, and the start and end of each lane; report prints each lane's wall
# time and peak, and the whole run's, also when a lane fails.
watch_dir=""
watch_start() {
  watch_dir=$(mktemp -d)
  ( while :; do
      awk -v t="$(date +%s)" '/^MemTotal:/ { total = $2 } /^MemAvailable:/ { avail = $2 }
                              END { print t, total - avail, total }' /proc/meminfo
      sleep 1
    done ) > "$watch_dir/memory" 2>/dev/null &
  echo $! > "$watch_dir/sampler"
  trap watch_report EXIT
}
lane() {
  local name=$1
  shift
  echo "$name $(date +%s)" >> "$watch_dir/lanes"
  "$@"
  echo "$name-end $(date +%s)" >> "$watch_dir/lanes"
}
watch_report() {
  local rc=$?
  [ -n "$watch_dir" ] || return "$rc"
  kill "$(cat "$watch_dir/sampler")" 2>/dev/null || true
  echo "end $(date +%s)" >> "$watch_dir/lanes"
  awk '
    FILENAME == ARGV[1] { t[++n] = $1; used[n] = $2; total = $3; next }
    { name[++m] = $1; at[m] = $2 }
    function report(label, from, to,   i, peak) {
      peak = 0
      for (i = 1; i <= n; i++) if (t[i] >= from && t[i] <= to && used[i] > peak) peak = used[i]
      printf "  %-12s %6d s   peak %5.1f GiB used (%2.0f %%)\n", label, to - from, peak / 1048576, 100 * peak / total
    }
    END {
      if (total == 0) exit
      printf "memory and time (used = MemTotal - MemAvailable, every second, of %.1f GiB):\n", total / 1048576
      for (k = 1; k < m; k++) if (name[k] !~ /-end$/) {
        stop = at[m]
        for (j = k + 1; j <= m; j++) if (name[j] == name[k] "-end") { stop = at[j]; break }
        report(name[k], at[k], stop)
      }
      report("whole run", at[1], at[m])
    }' "$watch_dir/memory" "$watch_dir/lanes"
  rm -rf "$watch_dir"
  return "$rc"
}

cmd="${1:-test}"
shift || true
install_missing
case "$cmd" in
  game)
    bound_jobs
    cmake --preset gcc >/dev/null
    cmake --build --preset gcc --target velorim
    exec build/gcc/src/app/velorim "$@"
    ;;
  test)
    bound_jobs
    watch_start
    lane clang-asan cmake --workflow --preset clang-asan
    lane gcc cmake --workflow --preset gcc
    lane release bash .ci/release_check.sh
    ;;
  bench)
    bound_jobs
    cmake --workflow --preset release
    for b in build/release/bench/bench_*; do [ -x "$b" ] && "$b" "$@"; done
    ;;
  server)
    bound_jobs
    cmake --preset gcc >/dev/null
    cmake --build --preset gcc --target velorim-server
    if [ "${1:-}" = "--db" ] && [ "${2:-}" = "postgresql" ]; then
      shift 2
      serve_on_postgresql "$@"
      exit $?
    fi
    exec build/gcc/src/gameserver/velorim-server "$@"
    ;;
  *)
    echo "usage: tools/run.sh game|test|bench|server" >&2
    exit 2
    ;;
esac
