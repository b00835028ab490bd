#!/bin/sh
# Makes shipped levels FIRST..LAST (shown numbers, from 1) meet their bands. A level whose stored
# verdict holds (levelcheck --bands --ignore-known: the file unchanged since, 32 seeds, the
# solvable and agent rates in the band of its class) is kept; take the levels it brings into
# their bands off levels/plans/outside_band.txt. Otherwise:
#   1. unless REGEN=1, the file as it is is verified over 32 seeds (its plan and verdict stored);
#   2. while the verdict does not hold, a new file is generated (levelgen, seed BASE (1) + 1000 per
#      try, the asset index added) and verified. A quick screen (8 seeds, no search) skips a file
#      far outside the band; the tilt moves the next try towards the crowded end of the band
#      when the file was too easy, and back when it was too hard;
#   3. after TRIES tries (6) without a verdict that holds, the file and plan of step 1 are put
#      back and the level is reported "outside its band".
# With FORCE=1 a level is regenerated even when its verdict holds (the generator changed what the
# level must carry), and when no try holds, the try closest to the band that ships is kept instead
# of the previous file, unless the level is not on outside_band.txt (the list only shrinks).
# One line per level on stdout.
# BASE=B starts the tries' seeds at B instead of 1, so a second run over a level tries other files.
#   [REGEN=1] [FORCE=1] [TRIES=N] [TILT=T] [SEARCH=P] [BASE=B] tools/make_levels.sh BUILD_DIR ASSETS FIRST LAST
set -u
build=$1 assets=$2 first=$3 last=$4
tries=${TRIES:-6} regen=${REGEN:-0} search=${SEARCH:-8} force=${FORCE:-0}
gen="$build/tools/levelgen/levelgen"
check="$build/tools/levelcheck/levelcheck"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

holds() { "$check" --assets "$assets" --bands "$1" --ignore-known > /dev/null 2>&1; }
# The agent rate and band of a verdict line: "A MIN MAX" (percentages), or nothing.
rates() { sed -n 's/.*agent \([0-9]*\)% (band \([0-9]*\)-\([0-9]*\)%.*/\1 \2 \3/p'; }

level=$first
while [ "$level" -le "$last" ]; do
  index=$((level - 1))
  name=$(printf 'level_%04d' "$level")
  file="$assets/levels/$name.json" plan="$assets/levels/plans/$name.plan"
  if [ "$force" != 1 ] && holds "$level"; then echo "$name: verdict holds"; level=$((level + 1)); continue; fi
  line="" best=""
  rm -f "$work/best.json" "$work/best.plan"
  listed=0
  if grep -q "^$level " "$assets/levels/plans/outside_band.txt" 2>/dev/null; then listed=1; fi
  if [ "$regen" != 1 ] && [ "$force" != 1 ]; then
    line=$("$check" --assets "$assets" --verify "$level" --seeds 32 --search "$search" --store)
  fi
  cp "$file" "$work/$name.json"
  rm -f "$work/$name.plan"
  if [ -f "$plan" ]; then cp "$plan" "$work/$name.plan"; fi
  try=0 tilt=${TILT:-0} base=${BASE:-1}
  # The tilt follows the last verdict: up when the level was too easy, down when too hard.
  steer() {
    if [ $# -eq 3 ]; then
      if [ "$1" -gt "$3" ]; then tilt=$(echo "$tilt" | awk '{t = $1 + 0.35; print (t > 1 ? 1 : t)}'); fi
      if [ "$1" -lt "$2" ]; then tilt=$(echo "$tilt" | awk '{t = $1 - 0.35; print (t < 0 ? 0 : t)}'); fi
    fi
  }
  steer $(echo "$line" | rates)
  first_try=1
  while { [ "$force" = 1 ] && [ "$first_try" = 1 ]; } || { ! holds "$level" && [ "$try" -lt "$tries" ]; }; do
    first_try=0
    try=$((try + 1))
    "$gen" --assets "$assets" --index "$index" --seed "$base" --tilt "$tilt" > /dev/null
    base=$((base + 1000))
    screen=$("$check" --assets "$assets" --verify "$level" --seeds 8 --search 0 | rates)
    set -- $screen
    if [ $# -eq 3 ] && [ "$1" -le $(($3 + 15)) ] && [ "$1" -ge $(($2 - 15)) ]; then
      line=$("$check" --assets "$assets" --verify "$level" --seeds 32 --search "$search" --store)
      set -- $(echo "$line" | rates)
      # The shipping try closest to the band, for FORCE: the agent rate's distance from its band
      # plus the seeds the search could not win.
      if [ $# -eq 3 ] && echo "$line" | grep -q ": ships"; then
        solved=$(echo "$line" | sed -n 's/.*solvable \([0-9]*\)%.*/\1/p')
        off=$(( ($1 < $2 ? $2 - $1 : ($1 > $3 ? $1 - $3 : 0)) + 100 - ${solved:-0} ))
        if [ -z "$best" ] || [ "$off" -lt "$best" ]; then
          best=$off
          cp "$file" "$work/best.json"
          cp "$plan" "$work/best.plan"
          bestline=$line
        fi
      fi
    fi
    steer "$@"
  done
  if holds "$level"; then
    echo "$name: $line (try $try, tilt $tilt)"
  elif [ "$force" = 1 ] && [ "$listed" = 1 ] && [ -n "$best" ]; then
    cp "$work/best.json" "$file"
    cp "$work/best.plan" "$plan"
    echo "$name: outside its band after $try tries; kept the closest try ($bestline)"
  else
    cp "$work/$name.json" "$file"
    if [ -f "$work/$name.plan" ]; then cp "$work/$name.plan" "$plan"; fi
    echo "$name: outside its band after $try tries; kept the previous file ($line)"
  fi
  # The tutorial entry of the file kept (levelgen wrote the last try's).
  "$gen" --assets "$assets" --index "$index" --tutorial-entry-only > /dev/null
  level=$((level + 1))
done
