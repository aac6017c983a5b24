#!/usr/bin/env bash
# Configures and builds into ./build (Release with debug info). Extra arguments go to cmake --build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
# TAV_CMAKE_OPTIONS: further configure options (CI: -DTAV_WARNINGS_AS_ERRORS=ON).
# shellcheck disable=SC2086
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TAV_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$build_dir" "$@"
