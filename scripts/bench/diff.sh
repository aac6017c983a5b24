#!/usr/bin/env bash
# How long `tav-catalogue diff` takes and how much memory it holds on two issues of a large
# catalogue; not a test and not run in CI.
#
#   bash scripts/bench/diff.sh [--runs N] [--output DIR] ROWS...
#
# For each ROWS, generates a catalogue of ROWS unit-cooler and ROWS condenser rows
# (scripts/bench/catalogue.py) and its next issue (scripts/bench/revise.py: rows left out, prices
# raised, weights changed, rows added) into build/bench/diff-ROWS/, builds both with tav-catalogue,
# then times the text and the JSON diff of the two (GNU time: median wall-clock of the runs, the
# highest peak memory). TAV_CATALOGUE names another tool to time (an older build, say); the
# databases are built by the build's own tool. --output DIR keeps each output in DIR for a
# comparison of two tools' bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
builder=$build_dir/program/tav-catalogue
tool=${TAV_CATALOGUE:-$builder}
runs=3
output=
sizes=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --output) output=$2; shift 2 ;;
    *) sizes+=("$1"); shift ;;
  esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000)
[ -x /usr/bin/time ] || { echo "bench-diff: needs GNU time (apt-get install time)" >&2; exit 2; }
[ -z "$output" ] || mkdir -p "$output"

stamp=$(cat "$root/scripts/bench/catalogue.py" "$root/scripts/bench/revise.py" \
  "$root/tools/gencatalogue.py" "$root/src/catalogue/CatalogueRules.cpp" | sha256sum | cut -c1-16)
issues() {
  local rows=$1 folder=$build_dir/bench/diff-$1
  if [ -f "$folder/new.db" ] && [ "$(cat "$folder/stamp" 2>/dev/null)" = "$stamp" ]; then
    return
  fi
  echo "bench-diff: generating two issues of $rows unit-cooler and $rows condenser rows"
  rm -rf "$folder"
  python3 "$root/scripts/bench/catalogue.py" "$folder/old" --unit-coolers "$rows" \
    --condensers "$rows"
  python3 "$root/scripts/bench/revise.py" "$folder/old" "$folder/new"
  for issue in old new; do
    "$builder" build --evaporators "$folder/$issue/Evaporator.csv" \
      --condensers "$folder/$issue/Condenser.csv" -o "$folder/$issue.db"
    rm -rf "${folder:?}/$issue"
  done
  echo "$stamp" >"$folder/stamp"
}

for rows in "${sizes[@]}"; do
  issues "$rows"
  folder=$build_dir/bench/diff-$rows
  for format in text json; do
    flags=()
    [ $format = text ] || flags=(--json)
    sink=/dev/null
    [ -z "$output" ] || sink=$output/diff-$rows.$format
    walls=()
    peak=0
    for _ in $(seq "$runs"); do
      status=0
      /usr/bin/time -o "$folder/time.txt" -f '%e %M' "$tool" diff "$folder/old.db" \
        "$folder/new.db" "${flags[@]}" >"$sink" || status=$?
      [ $status -le 1 ] || { echo "bench-diff: the diff failed ($status)" >&2; exit 1; }
      read -r wall kib < <(tail -1 "$folder/time.txt")
      walls+=("$wall")
      [ "$kib" -le "$peak" ] || peak=$kib
    done
    median=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf 'diff %8d rows per table, %-4s: %6.2f s wall-clock, %7.1f MiB peak\n' "$rows" \
      "$format" "$median" "$(awk "BEGIN { print $peak / 1024 }")"
  done
done
