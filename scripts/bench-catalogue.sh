#!/usr/bin/env bash
# How long tav-catalogue takes to check and to build a large catalogue, beside the sqlite3 shell
# importing the same files; not a test and not run in CI.
#
#   bash scripts/bench-catalogue.sh [N [M]]
#
# Generates N unit-cooler rows (default 100,000) and M condenser rows (default a fifth of N) with
# scripts/bench/catalogue.py into build/bench/catalogue-N-M/, then times `tav-catalogue check` and
# `tav-catalogue build` on them (GNU time: wall-clock, CPU time and peak memory). As a floor, the
# sqlite3 shell (when installed) imports the same files into the same schema and makes the same
# indexes. TAV_CATALOGUE names another tool to time (an older build, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
rows=${1:-100000}
condensers=${2:-$((rows / 5))}
tool=${TAV_CATALOGUE:-$build_dir/program/tav-catalogue}
folder=$build_dir/bench/catalogue-$rows-$condensers
[ -x "$tool" ] || bash "$root/scripts/build.sh" --target tav-catalogue
[ -x /usr/bin/time ] || { echo "bench-catalogue: needs GNU time (apt-get install time)" >&2; exit 2; }

[ -f "$folder/Condenser.csv" ] ||
  python3 "$root/scripts/bench/catalogue.py" "$folder" --unit-coolers "$rows" \
    --condensers "$condensers"
echo "bench-catalogue: $rows unit-cooler and $condensers condenser rows," \
  "$(du -ch "$folder"/*.csv | tail -1 | cut -f1) of CSV"
format='%e s wall-clock, %U s user + %S s system, %M KiB peak'
/usr/bin/time -f "check: $format" "$tool" check --evaporators "$folder/Evaporator.csv" \
  --condensers "$folder/Condenser.csv"
rm -f "$folder/TAV1.db"
/usr/bin/time -f "build: $format" "$tool" build --evaporators "$folder/Evaporator.csv" \
  --condensers "$folder/Condenser.csv" -o "$folder/TAV1.db"
echo "bench-catalogue: TAV1.db $(du -h "$folder/TAV1.db" | cut -f1)"

if ! command -v sqlite3 > /dev/null; then
  echo "bench-catalogue: no sqlite3 shell for the floor (apt-get install sqlite3)" >&2
  exit 0
fi
# The schema and indexes of the built file, taken from it, so the floor makes the same ones.
schema=$(sqlite3 "$folder/TAV1.db" \
  "SELECT sql || ';' FROM sqlite_master WHERE type = 'table' ORDER BY rowid")
indexes=$(sqlite3 "$folder/TAV1.db" \
  "SELECT sql || ';' FROM sqlite_master WHERE type = 'index' ORDER BY rowid")
rm -f "$folder/floor.db"
/usr/bin/time -f "sqlite3 import: $format" sqlite3 "$folder/floor.db" \
  "PRAGMA page_size = 4096;" "$schema" \
  ".import --csv --skip 1 $folder/Evaporator.csv Evaporator" \
  ".import --csv --skip 1 $folder/Condenser.csv Condenser" \
  "$indexes"
rm -f "$folder/floor.db"
