#!/usr/bin/env bash
# Brings every translation file in translations/ up to date with the texts of the sources: new
# texts are added unfinished, texts no longer in the sources are dropped. Run it after changing a
# text the user reads, then translate the new entries (Qt Linguist: `linguist translations/tav_de.ts`).
# Given files, it updates those instead, from the same sources with the same options (the
# translation check runs it so on a copy of translations/tav_de.ts). LUPDATE names the lupdate
# to run.
set -euo pipefail
files=()
for ts in "$@"; do
    files+=("$(realpath -- "$ts")")
done
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ${#files[@]} -eq 0 ]; then
    files=(translations/*.ts)
fi
for ts in "${files[@]}"; do
    "$lupdate" -silent -recursive src -ts "$ts" -locations none -no-obsolete -no-ui-lines
done
