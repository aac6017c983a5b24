#!/usr/bin/env bash
# Speed benchmark on a large generated catalogue; not a test and not run in CI.
#
#   bash scripts/bench.sh [--runs N] [--no-desktop] [--no-build]
#
# Builds the program (unless --no-build), generates a seeded catalogue of 100,000 unit-cooler and
# 20,000 condenser rows into build/bench/, builds a bare Qt window and a probe library there, then
# measures interleaved rounds under a private X server (xvfb-run): tav-cli on both paths, JSON and
# text, against the sqlite3 shell running the same SQLCOM text; single-unit mode with and without
# the model index; the desktop program's start until
# the main menu is shown against the bare window; Calculate to list shown on the sample and the
# large catalogue. Needs sqlite3, python3, GNU time and xvfb-run: installs them with apt-get when missing
# (as root or with sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
bench_dir=$build_dir/bench
runs=7
desktop=1
build=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --no-desktop) desktop=0; shift ;;
    --no-build) build=0; shift ;;
    *) echo "usage: bash scripts/bench.sh [--runs N] [--no-desktop] [--no-build]" >&2; exit 2 ;;
  esac
done

need=()
command -v sqlite3 >/dev/null || need+=(sqlite3)
command -v python3 >/dev/null || need+=(python3)
[ -x /usr/bin/time ] || need+=(time)
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
if [ ${#need[@]} -gt 0 ]; then
  echo "bench: installing ${need[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

[ $build -eq 0 ] || bash "$root/scripts/build.sh" --target tav tav-cli tav-catalogue tav_program_data
mkdir -p "$bench_dir"

# The large catalogue, regenerated only when its generator or the sample.s model lists change.
stamp=$(cat "$root/scripts/bench/catalogue.py" "$root/tools/gencatalogue.py" | sha256sum | cut -c1-16)
large_db=$bench_dir/TAV1-large.db
if [ ! -f "$large_db" ] || [ "$(cat "$bench_dir/catalogue.stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "bench: generating the large catalogue"
  rm -f "$large_db" "$large_db.partial"
  python3 "$root/scripts/bench/catalogue.py" "$bench_dir/catalogue"
  "$build_dir/program/tav-catalogue" build --evaporators "$bench_dir/catalogue/Evaporator.csv" \
    --condensers "$bench_dir/catalogue/Condenser.csv" -o "$large_db"
  # The same without the indexes, to show what they bring to the lookups of one model.
  cp "$large_db" "$bench_dir/TAV1-large-noindex.db"
  sqlite3 "$bench_dir/TAV1-large-noindex.db" "DROP INDEX EvaporatorModel; DROP INDEX CondenserModel;"
  echo "$stamp" >"$bench_dir/catalogue.stamp"
fi

# A program folder for the large catalogue: the desktop program finds TAV1.db beside itself.
large_program=$bench_dir/program-large
mkdir -p "$large_program"
for f in tav tav-cli tav-cli-pdf.so; do cp -f "$build_dir/program/$f" "$large_program/$f"; done
ln -sfn "$build_dir/program/PICTURE" "$large_program/PICTURE"
ln -sfn "$build_dir/program/PDF" "$large_program/PDF"
ln -sf "$large_db" "$large_program/TAV1.db"

cmake -S "$root/scripts/bench" -B "$bench_dir/probe" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bench_dir/probe" >/dev/null

measure=(python3 "$root/scripts/bench/measure.py" --program "$build_dir/program"
  --noindex-db "$bench_dir/TAV1-large-noindex.db"
  --large-program "$large_program" --probe-dir "$bench_dir/probe" --runs "$runs")
if [ $desktop -eq 1 ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${measure[@]}"
else
  "${measure[@]}" --no-desktop
fi
