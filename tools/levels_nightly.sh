#!/bin/sh
# The nightly verification of the shipped levels FIRST..LAST (shown numbers, from 1; every level
# shipped level file by default) over SEEDS seeds (256) with SEARCH search plays per lost
# seed (12). Nothing under ASSETS is written: each level's plan and its verdict record (the build,
# the data hashes, the seeds) go to OUT/plans/, and OUT/ gets
#   report.txt  a header, per level the verifier's line, the band result and the verdict record,
#               then per class (Tutorial, Easy, Hard, SuperHard) the levels, how many are in their
#               band and the median agent and solvable rates;
#   levels.tsv  one line per level: level, class, solvable %, agent %, result (in-band, outside,
#               refused, not-winnable, skipped by a variant) and whether levels/plans/outside_band.txt lists it.
# FLAGS adds levelcheck options to every verification (a variant: "--remote FILE", "--anchor-cut 60",
# "--frame-rate 30 --belt 2"); its verdict records then name the variant.
# Exit 1 when a level that outside_band.txt does not list misses its band (outside, refused or not
# winnable), 2 on bad arguments; 0 otherwise. Long (hours over 300 levels): not part of CI, which
# runs it over two levels with two seeds.
#   [SEEDS=N] [SEARCH=P] [FLAGS=...] tools/levels_nightly.sh BUILD_DIR ASSETS OUT [FIRST LAST]
set -u
if [ $# -ne 3 ] && [ $# -ne 5 ]; then
  echo "usage: [SEEDS=N] [SEARCH=P] [FLAGS=...] $0 BUILD_DIR ASSETS OUT [FIRST LAST]" >&2
  exit 2
fi
build=$1 assets=$2 out=$3
seeds=${SEEDS:-256} search=${SEARCH:-12} flags=${FLAGS:-}
check="$build/tools/levelcheck/levelcheck"
known="$assets/levels/plans/outside_band.txt"
if [ ! -x "$check" ] || [ ! -f "$assets/board/LevelDataFragment.json" ]; then
  echo "$0: no levelcheck in $build or no progression under $assets" >&2
  exit 2
fi
if [ $# -eq 5 ]; then
  first=$4 last=$5
else
  # Every shipped level file.
  first=1
  last=0
  for f in "$assets"/levels/level_[0-9][0-9][0-9][0-9].json; do
    if [ -e "$f" ]; then last=$((last + 1)); fi
  done
fi
case "$first$last" in *[!0-9]*|"") echo "$0: FIRST and LAST are level numbers" >&2; exit 2 ;; esac
mkdir -p "$out/plans" || exit 2
report="$out/report.txt" table="$out/levels.tsv"
{
  echo "# levels_nightly: levels $first-$last, $seeds seeds from 12345, search $search${flags:+, $flags}"
  echo "# build $("$check" --version 2>/dev/null || echo unknown), $(date -u '+%Y-%m-%d %H:%M UTC')"
} > "$report"
: > "$table"
missed=0
level=$first
while [ "$level" -le "$last" ]; do
  name=$(printf 'level_%04d' "$level")
  rm -f "$out/plans/$name.plan"
  # shellcheck disable=SC2086 # FLAGS is a list of options
  line=$("$check" --assets "$assets" --verify "$level" --seeds "$seeds" --search "$search" --store \
    --plans "$out/plans" $flags 2>/dev/null | grep "^level ${level}[ :]" | head -n 1)
  [ -n "$line" ] || line="level $level (?): refused by the validator: levelcheck gave no verdict"
  class=$(echo "$line" | sed -n 's/^level [0-9]* (\([A-Za-z?]*\)).*/\1/p')
  solvable=$(echo "$line" | sed -n 's/.*solvable \([0-9]*\)%.*/\1/p')
  agent=$(echo "$line" | sed -n 's/.*agent \([0-9]*\)%.*/\1/p')
  case "$line" in
    *"skipped"*) result=skipped ;;
    *"refused by the validator"*) result=refused ;;
    *"NOT WINNABLE"*) result=not-winnable ;;
    *", outside)"*|*", outside,"*) result=outside ;;
    *) result=in-band ;;
  esac
  listed=no
  if grep -q "^$level\( \|$\)" "$known" 2>/dev/null; then listed=yes; fi
  record=$(sed -n 's/^verdict /verdict /p' "$out/plans/$name.plan" 2>/dev/null)
  if [ "$result" = in-band ]; then
    band="in band"
  elif [ "$result" = skipped ]; then
    band="not verified in this variant"
  elif [ "$listed" = yes ]; then
    band="$result (listed in outside_band.txt)"
  else
    band="$result, NOT LISTED in outside_band.txt"
    missed=$((missed + 1))
  fi
  {
    echo "$line"
    echo "  band: $band"
    echo "  record: ${record:-none}"
  } >> "$report"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$level" "${class:-?}" "${solvable:--}" "${agent:--}" "$result" "$listed" >> "$table"
  level=$((level + 1))
done
# Per class: levels, in band, median agent and solvable rates (of the levels with rates).
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2] "%"; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 "%" }'; }
{
  echo
  echo "class      levels  in band  median agent  median solvable"
  for class in Tutorial Easy Hard SuperHard; do
    n=$(awk -F '\t' -v c="$class" '$2 == c' "$table" | wc -l | tr -d ' ')
    [ "$n" -gt 0 ] || continue
    inband=$(awk -F '\t' -v c="$class" '$2 == c && $5 == "in-band"' "$table" | wc -l | tr -d ' ')
    agent=$(awk -F '\t' -v c="$class" '$2 == c && $4 != "-" { print $4 }' "$table" | median)
    solvable=$(awk -F '\t' -v c="$class" '$2 == c && $3 != "-" { print $3 }' "$table" | median)
    printf '%-10s %6s %8s %13s %16s\n' "$class" "$n" "$inband" "$agent" "$solvable"
  done
  echo
  echo "levels outside their band and not listed: $missed"
} >> "$report"
echo "levels_nightly: report in $report; $missed levels outside their band and not listed"
[ "$missed" -eq 0 ]
