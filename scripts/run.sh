#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on the bundled sample database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${TAV_BUILD_DIR:-$root/build}/program/tav" "$@"
