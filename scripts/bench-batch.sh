#!/usr/bin/env bash
# Times N duties (default 1,000) in one `tav-cli batch` against N separate `tav-cli --json` runs
# of the same duties, and prints the ratio. The batch opens the product database once and must
# cost at most a tenth of the separate runs; the script exits 1 when it costs more.
#
#   bash scripts/bench-batch.sh [N]        (build first: bash scripts/build.sh)
#
# TAV_BUILD_DIR chooses another build folder; TAV_DATABASE another product database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-1000}
program=${TAV_BUILD_DIR:-$root/build}/program
cli=$program/tav-cli
database=${TAV_DATABASE:-$program/TAV1.db}
[[ -x $cli ]] || { echo "bench-batch: $cli is missing; run scripts/build.sh first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The same duties twice: as CSV rows and as the argument lists of single runs (tab-separated).
awk -v n="$count" -v csv="$work/duties.csv" -v args="$work/duties.args" 'BEGIN {
    print "id,path,capacity,evaporating,air-inlet,condensing,ambient" > csv
    split("-30 -20 -8 -5 2 5", evaporating, " ")
    for (i = 1; i <= n; i++) {
        if (i % 2) {
            te = evaporating[i % 6 + 1]; capacity = 2 + (i * 7) % 45; inlet = te + 5 + i % 6
            printf "d%d,evaporator,%d,%d,%d,,\n", i, capacity, te, inlet > csv
            printf "evaporator\t--capacity\t%d\t--evaporating\t%d\t--air-inlet\t%d\n", capacity, te, inlet > args
        } else {
            ambient = 25 + i % 21; capacity = 10 + (i * 13) % 300; condensing = ambient + 8 + i % 7
            printf "d%d,condenser,%d,,,%d,%d\n", i, capacity, condensing, ambient > csv
            printf "condenser\t--capacity\t%d\t--condensing\t%d\t--ambient\t%d\n", capacity, condensing, ambient > args
        }
    }
}'

start=$EPOCHREALTIME
"$cli" batch "$work/duties.csv" --database "$database" > "$work/batch.jsonl" || [[ $? -le 2 ]]
batch_seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
lines=$(wc -l < "$work/batch.jsonl")

start=$EPOCHREALTIME
while IFS=$'\t' read -r -a arguments; do
    "$cli" "${arguments[@]}" --json --database "$database" > /dev/null || [[ $? -le 2 ]]
done < "$work/duties.args"
separate_seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')

ratio=$(awk -v a="$batch_seconds" -v b="$separate_seconds" 'BEGIN { printf "%.4f", a / b }')
echo "duties:          $count ($lines JSON lines from the batch)"
echo "one batch:       ${batch_seconds} s"
echo "separate runs:   ${separate_seconds} s"
echo "batch / separate: $ratio (at most 0.1 required)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 0.1) }' || { echo "bench-batch: the batch costs more than a tenth" >&2; exit 1; }
