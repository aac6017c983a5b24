#!/usr/bin/env bash
# The project case of scripts/bench.sh: COUNT selections (default 200) kept in one project,
# recomputed and printed as one quotation PDF by `tav-cli project`, against COUNT separate
# `tav-cli ... --select --pdf` runs of the same duties. The project must cost at most a fifth.
#
#   bash scripts/bench/project.sh [--list] CLI DATABASE [COUNT]
#
# The duties are single-unit selections (--model) of models spread over the whole catalogue, half
# unit coolers and half condensers: a project item is found again by its model and supply, so on
# a large catalogue each item costs a lookup, not a scan. With --list they are list items instead:
# duties of varied capacities and temperatures, each with SELECT on its first, second or third
# row (the separate runs with --row). The project itself is made by
# `tav-cli batch --select --project-out`. Exits 3 when the tool has no project command yet.
set -euo pipefail
list=0
if [[ ${1:-} == --list ]]; then
    list=1
    shift
fi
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
# The duties as CSV rows and as the argument lists of the separate runs (tab-separated).
if [[ $list -eq 1 ]]; then
    awk -v n="$count" -v csv="$work/duties.csv" -v args="$work/duties.args" 'BEGIN {
        print "id,path,capacity,evaporating,air-inlet,condensing,ambient,row" > csv
        split("-30 -20 -8 -5 2 5", evaporating, " ")
        for (i = 1; i <= n; i++) {
            row = i % 3
            if (i % 2) {
                te = evaporating[i % 6 + 1]; capacity = 2 + (i * 7) % 45; inlet = te + 5 + i % 6
                printf "e%d,evaporator,%d,%d,%d,,,%d\n", i, capacity, te, inlet, row > csv
                printf "e%d\tevaporator\t--capacity\t%d\t--evaporating\t%d\t--air-inlet\t%d\t--row\t%d\n", i, capacity, te, inlet, row > args
            } else {
                ambient = 25 + i % 21; capacity = 10 + (i * 13) % 300; condensing = ambient + 8 + i % 7
                printf "c%d,condenser,%d,,,%d,%d,%d\n", i, capacity, condensing, ambient, row > csv
                printf "c%d\tcondenser\t--capacity\t%d\t--condensing\t%d\t--ambient\t%d\t--row\t%d\n", i, capacity, condensing, ambient, row > args
            }
        }
    }'
else
    {
        echo "id,path,model"
        spread Evaporator fanmin $((count / 2)) | awk '{ printf "e%d,evaporator,%s\n", NR, $0 }'
        spread Condenser fan_speed $((count - count / 2)) |
            awk '{ printf "c%d,condenser,%s\n", NR, $0 }'
    } >"$work/duties.csv"
    tail -n +2 "$work/duties.csv" | awk -F, '{ printf "%s\t%s\t--model\t%s\n", $1, $2, $3 }' \
        >"$work/duties.args"
fi

"$cli" batch "$work/duties.csv" --select --database "$database" \
    --project-out "$work/bench.tavproj" --project "Benchmark" --customer "Cold store" \
    >/dev/null 2>&1 || finished $?
items=$(grep -c '^            "name"' "$work/bench.tavproj")

seconds_since() {
    awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'
}
# The CPU time (user + system) of the finished child processes so far, into cpu, from this shell's
# own accounting (so `times` runs in this shell, not in a subshell).
children_cpu() {
    times >"$work/times"
    cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/)
                         printf "%.3f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$work/times")
}

children_cpu
cpu_start=$cpu
start=$EPOCHREALTIME
"$cli" project "$work/bench.tavproj" --database "$database" --pdf "$work/quotation.pdf" \
    >/dev/null 2>&1 || finished $?
project_seconds=$(seconds_since "$start")
children_cpu
project_cpu=$(awk -v a="$cpu_start" -v b="$cpu" 'BEGIN { printf "%.3f", b - a }')

mkdir -p "$work/single"
children_cpu
cpu_start=$cpu
start=$EPOCHREALTIME
while IFS=$'\t' read -r -a arguments; do
    "$cli" "${arguments[@]:1}" --select --database "$database" \
        --pdf "$work/single/${arguments[0]}.pdf" >/dev/null 2>&1 || finished $?
done <"$work/duties.args"
separate_seconds=$(seconds_since "$start")
children_cpu
separate_cpu=$(awk -v a="$cpu_start" -v b="$cpu" 'BEGIN { printf "%.3f", b - a }')

pages=$(pdfinfo "$work/quotation.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
ratio=$(awk -v a="$project_seconds" -v b="$separate_seconds" 'BEGIN { printf "%.4f", a / b }')
kind=single-unit
[[ $list -eq 0 ]] || kind=list
echo "project:          $items $kind items on $(basename "$database"), quotation of ${pages:-?} pages"
echo "tav-cli project:  ${project_seconds} s, CPU ${project_cpu} s (recomputed and printed as one PDF)"
echo "separate runs:    ${separate_seconds} s, CPU ${separate_cpu} s" \
    "($(find "$work/single" -name '*.pdf' | wc -l) PDFs)"
echo "CPU time, project / separate: $(awk -v a="$project_cpu" -v b="$separate_cpu" \
    'BEGIN { printf "%.4f", a / b }')"
echo "project / separate: $ratio (at most 0.2 required)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 0.2) }' ||
    { echo "bench project: the project costs more than a fifth of the separate runs" >&2; exit 1; }
