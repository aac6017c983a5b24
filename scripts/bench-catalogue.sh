#!/usr/bin/env bash
# How long tav-catalogue takes to check and to build a large catalogue; not a test and not run
# in CI.
#
#   bash scripts/bench-catalogue.sh [N]
#
# Generates N unit-cooler rows (default 100,000) and a fifth as many condenser rows with
# scripts/bench/catalogue.py into build/bench/catalogue-N/, then times `tav-catalogue check` and
# `tav-catalogue build` on them (GNU time: wall-clock, CPU time and peak memory). Both should
# take a few seconds at most.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
rows=${1:-100000}
tool=$build_dir/program/tav-catalogue
folder=$build_dir/bench/catalogue-$rows
[ -x "$tool" ] || bash "$root/scripts/build.sh" --target tav-catalogue
[ -x /usr/bin/time ] || { echo "bench-catalogue: needs GNU time (apt-get install time)" >&2; exit 2; }

python3 "$root/scripts/bench/catalogue.py" "$folder" --unit-coolers "$rows" \
  --condensers $((rows / 5))
echo "bench-catalogue: $rows unit-cooler and $((rows / 5)) condenser rows," \
  "$(du -ch "$folder"/*.csv | tail -1 | cut -f1) of CSV"
format='%e s wall-clock, %U s user + %S s system, %M KiB peak'
/usr/bin/time -f "check: $format" "$tool" check --evaporators "$folder/Evaporator.csv" \
  --condensers "$folder/Condenser.csv"
rm -f "$folder/TAV1.db"
/usr/bin/time -f "build: $format" "$tool" build --evaporators "$folder/Evaporator.csv" \
  --condensers "$folder/Condenser.csv" -o "$folder/TAV1.db"
echo "bench-catalogue: TAV1.db $(du -h "$folder/TAV1.db" | cut -f1)"
