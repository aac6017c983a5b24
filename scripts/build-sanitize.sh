#!/usr/bin/env bash
# Configures and builds the checking build with clang into ./build-sanitize (or $TAV_SANITIZE_DIR):
# AddressSanitizer and UndefinedBehaviorSanitizer on everything, plus the fuzz targets. Extra
# arguments go to cmake --build (a target name, for example).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_SANITIZE_DIR:-$root/build-sanitize}
source "$root/scripts/sanitizer-env.sh"  # the build runs its own tools
# -O1 keeps the build quick and the reports' stacks readable; Debug keeps the assertions on.
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTAV_SANITIZE=ON -DTAV_FUZZ=ON >/dev/null
cmake --build "$build_dir" "$@"
