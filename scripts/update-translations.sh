#!/usr/bin/env bash
# Brings every translation file in translations/ up to date with the texts of the sources: new
# texts are added unfinished, texts no longer in the sources are dropped. Run it after changing a
# text the user reads, then translate the new entries (Qt Linguist: `linguist translations/tav_de.ts`).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in translations/*.ts; do
    "$lupdate" -silent -recursive src -ts "$ts" -locations none -no-obsolete -no-ui-lines
done
