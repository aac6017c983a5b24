#!/usr/bin/env bash
# Times N duties (default 1,000) in one `tav-cli batch` against N separate `tav-cli --json` runs
# of the same duties, and prints the ratio. The batch opens the product database once and must
# cost at most a tenth of the separate runs; the script exits 1 when it costs more.
#
#   bash scripts/bench-batch.sh [--pdf] [N]        (build first: bash scripts/build.sh)
#
# --pdf prints every duty's data sheet: the batch with --select --pdf-dir into one folder, each
# separate run with --select --pdf into its own file. The batch then loads the PDF module and its
# fonts once and must cost at most 0.15 of the separate runs.
#
# TAV_BUILD_DIR chooses another build folder; TAV_DATABASE another product database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pdf=0
if [[ ${1:-} == --pdf ]]; then
    pdf=1
    shift
fi
count=${1:-1000}
program=${TAV_BUILD_DIR:-$root/build}/program
cli=$program/tav-cli
database=${TAV_DATABASE:-$program/TAV1.db}
[[ -x $cli ]] || { echo "bench-batch: $cli is missing; run scripts/build.sh first" >&2; exit 2; }
limit=0.1
[[ $pdf -eq 0 ]] || limit=0.15

# A duty that stays on its input screen (1), a usage error of a row (2) or, when printing, a duty
# whose list was empty so that no sheet was printed (4) still ran; anything else stops the bench.
finished() {
    [[ $1 -le 2 || ($pdf -eq 1 && $1 -eq 4) ]]
}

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

# The CPU time (user + system) the finished child processes have taken so far, from the shell's
# own accounting (so `times` runs in this shell, not in a subshell): on a busy machine it says more
# than the wall-clock time.
children_cpu() {
    times >"$work/times"
    cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/)
                         printf "%.3f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$work/times")
}

batch_options=()
[[ $pdf -eq 0 ]] || batch_options=(--select --pdf-dir "$work/batch-pdf")
start=$EPOCHREALTIME
children_cpu
cpu_start=$cpu
"$cli" batch "$work/duties.csv" --database "$database" "${batch_options[@]}" \
    > "$work/batch.jsonl" || finished $?
batch_seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
children_cpu
batch_cpu=$(awk -v a="$cpu_start" -v b="$cpu" 'BEGIN { printf "%.3f", b - a }')
lines=$(wc -l < "$work/batch.jsonl")

mkdir -p "$work/single-pdf"
run=0
start=$EPOCHREALTIME
children_cpu
cpu_start=$cpu
while IFS=$'\t' read -r -a arguments; do
    run=$((run + 1))
    single_options=(--json)
    [[ $pdf -eq 0 ]] || single_options=(--json --select --pdf "$work/single-pdf/$run.pdf")
    "$cli" "${arguments[@]}" "${single_options[@]}" --database "$database" > /dev/null ||
        finished $?
done < "$work/duties.args"
separate_seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
children_cpu
separate_cpu=$(awk -v a="$cpu_start" -v b="$cpu" 'BEGIN { printf "%.3f", b - a }')

ratio=$(awk -v a="$batch_seconds" -v b="$separate_seconds" 'BEGIN { printf "%.4f", a / b }')
echo "duties:          $count ($lines JSON lines from the batch)"
if [[ $pdf -eq 1 ]]; then
    echo "PDFs:            $(find "$work/batch-pdf" -name '*.pdf' | wc -l) from the batch," \
        "$(find "$work/single-pdf" -name '*.pdf' | wc -l) from the separate runs"
fi
echo "one batch:       ${batch_seconds} s (CPU ${batch_cpu} s)"
echo "separate runs:   ${separate_seconds} s (CPU ${separate_cpu} s)"
echo "CPU time, batch / separate: $(awk -v a="$batch_cpu" -v b="$separate_cpu" \
    'BEGIN { printf "%.4f", a / b }')"
echo "batch / separate: $ratio (at most $limit required)"
awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }' ||
    { echo "bench-batch: the batch costs more than $limit of the separate runs" >&2; exit 1; }
