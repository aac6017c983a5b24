#!/usr/bin/env bash
# The project case of scripts/bench.sh: COUNT selections (default 200) kept in one project,
# recomputed and printed as one quotation PDF by `tav-cli project`, against COUNT separate
# `tav-cli ... --select --pdf` runs of the same duties. The project must cost at most a fifth.
#
#   bash scripts/bench/project.sh CLI DATABASE [COUNT]
#
# The duties are single-unit selections (--model) of models spread over the whole catalogue, half
# unit coolers and half condensers: a project item is found again by its model and supply, so on
# a large catalogue each item costs a lookup, not a scan. The project itself is made by
# `tav-cli batch --select --project-out`. Exits 3 when the tool has no project command yet.
set -euo pipefail
cli=$1
database=$2
count=${3:-200}
if ! "$cli" help project >/dev/null 2>&1; then
    echo "bench project: $cli has no project command; skipped" >&2
    exit 3
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# Models spread evenly over each table, with a 50 Hz motor, as the single-unit list offers them (a
# small catalogue gives some twice).
spread() {
    local table=$1 speed=$2 wanted=$3
    sqlite3 "$database" "SELECT DISTINCT MODEL FROM $table
        WHERE $speed > 0 AND FanCurrent LIKE '%50%Hz' AND NOT MODEL = '' ORDER BY MODEL" |
        awk -v n="$wanted" '{ model[NR] = $0 }
            END { for (i = 0; i < n; i++) print model[int(i * NR / n) + 1] }'
}
# A duty that stays on its input screen (1), a row's usage error (2) or a duty without a sheet to
# print (4) still ran; anything else stops the bench.
finished() {
    [[ $1 -le 2 || $1 -eq 4 ]]
}
{
    echo "id,path,model"
    spread Evaporator fanmin $((count / 2)) | awk '{ printf "e%d,evaporator,%s\n", NR, $0 }'
    spread Condenser fan_speed $((count - count / 2)) | awk '{ printf "c%d,condenser,%s\n", NR, $0 }'
} >"$work/duties.csv"
items=$(($(wc -l <"$work/duties.csv") - 1))

"$cli" batch "$work/duties.csv" --select --database "$database" \
    --project-out "$work/bench.tavproj" --project "Benchmark" --customer "Cold store" \
    >/dev/null || finished $?

seconds_since() {
    awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'
}

start=$EPOCHREALTIME
"$cli" project "$work/bench.tavproj" --database "$database" --pdf "$work/quotation.pdf" \
    >/dev/null || finished $?
project_seconds=$(seconds_since "$start")

mkdir -p "$work/single"
start=$EPOCHREALTIME
tail -n +2 "$work/duties.csv" | while IFS=, read -r id path model; do
    "$cli" "$path" --model "$model" --select --database "$database" \
        --pdf "$work/single/$id.pdf" >/dev/null || finished $?
done
separate_seconds=$(seconds_since "$start")

pages=$(pdfinfo "$work/quotation.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
ratio=$(awk -v a="$project_seconds" -v b="$separate_seconds" 'BEGIN { printf "%.4f", a / b }')
echo "project:          $items items on $(basename "$database"), quotation of ${pages:-?} pages"
echo "tav-cli project:  ${project_seconds} s (recomputed and printed as one PDF)"
echo "separate runs:    ${separate_seconds} s ($(find "$work/single" -name '*.pdf' | wc -l) PDFs)"
echo "project / separate: $ratio (at most 0.2 required)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 0.2) }' ||
    { echo "bench project: the project costs more than a fifth of the separate runs" >&2; exit 1; }
