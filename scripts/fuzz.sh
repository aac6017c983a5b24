#!/usr/bin/env bash
# Builds the fuzz targets (in the sanitizer build, ./build-sanitize) and runs each on a working
# copy of its seed corpus under fuzz/corpus/<target>, one after the other.
#   scripts/fuzz.sh [--time SECONDS | --runs N] [target ...]
# --time (default 20) limits each target's run; --runs N stops after N inputs instead. Without
# targets, every target runs. An input that breaks a property or crashes a target is written to
# build-sanitize/fuzz-findings/ and the script exits non-zero. Each run's summary ends with
# libFuzzer's "Done N runs in S second(s)"; the whole log is kept beside the findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_SANITIZE_DIR:-$root/build-sanitize}
limit=(-max_total_time=20)
case "${1:-}" in
  --time) limit=(-max_total_time="$2"); shift 2 ;;
  --runs) limit=(-runs="$2"); shift 2 ;;
esac
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

"$root/scripts/build-sanitize.sh" --target "${targets[@]}"
source "$root/scripts/sanitizer-env.sh"
export QT_QPA_PLATFORM=offscreen

findings="$build_dir/fuzz-findings"
mkdir -p "$findings"
failed=()
for target in "${targets[@]}"; do
  corpus="$build_dir/fuzz-corpus/$target"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$target"/* "$corpus"/
  # Each byte of the digits box's input is about one key, and a key costs the box about a
  # millisecond (Qt's key bindings and text layout): its inputs stay shorter so that a long run
  # spends its time on more key sequences rather than on ever longer ones.
  max_len=4096
  if [ "$target" = digits_filter_fuzz ]; then max_len=512; fi
  options=(-max_len="$max_len" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
           -artifact_prefix="$findings/$target-")
  # The command-line tool prints its results; its texts are not wanted in the log.
  if [ "$target" = cli_options_fuzz ]; then options+=(-close_fd_mask=3); fi
  echo "== $target"
  log="$findings/$target.log"
  status=0
  "$build_dir/fuzz/$target" "${options[@]}" "${limit[@]}" "$corpus" >"$log" 2>&1 || status=$?
  # The summary and any report, without the progress lines.
  grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|INITED|RELOAD)|^(INFO|MERGE)' "$log" || true
  if [ "$status" -ne 0 ]; then failed+=("$target"); fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets that found a problem: ${failed[*]} (inputs in $findings)" >&2
  exit 1
fi
echo "Every fuzz target ran clean."
