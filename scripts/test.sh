#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
#   scripts/test.sh [ctest options]             the ordinary build in ./build
#   scripts/test.sh --sanitize [ctest options]  the sanitizer build in ./build-sanitize
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=false
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=true
  shift
fi
"$root/scripts/install-deps.sh"
if $sanitize; then
  "$root/scripts/build-sanitize.sh"
  source "$root/scripts/sanitizer-env.sh"
  cd "${TAV_SANITIZE_DIR:-$root/build-sanitize}"
else
  "$root/scripts/build.sh"
  cd "${TAV_BUILD_DIR:-$root/build}"
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j "$(nproc)" "$@"
