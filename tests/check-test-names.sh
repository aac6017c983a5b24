#!/usr/bin/env bash
# Every test of every test program in the given folder has a readable, stable and unique name: no
# case named by its index alone (".../0"), no parameter shown as a byte dump, no name twice.
set -uo pipefail
folder=${1:?usage: check-test-names.sh TEST_PROGRAM_FOLDER}
status=0
found=0
for program in "$folder"/*_tests; do
    [ -x "$program" ] || continue
    found=1
    if ! listing=$(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests 2>/dev/null); then
        echo "$(basename "$program"): cannot list its tests"
        status=1
        continue
    fi
    names=$(awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' <<<"$listing")
    while IFS= read -r problem; do
        [ -n "$problem" ] || continue
        echo "$(basename "$program"): $problem"
        status=1
    done < <(
        grep -E '/[0-9]+$' <<<"$names" | sed 's/$/  (named by its index: give the suite a name generator)/'
        grep -E 'byte object <' <<<"$listing" | sed 's/^ *//; s/$/  (give the parameter a PrintTo)/'
        sort <<<"$names" | uniq -d | sed 's/$/  (the same name twice)/'
    )
done
if [ "$found" = 0 ]; then
    echo "no test programs in $folder"
    exit 1
fi
exit "$status"
