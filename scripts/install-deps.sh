#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
set -euo pipefail

# qt6-base-dev brings Widgets, Sql, PrintSupport and Test; libsqlite3-dev is the SQLite library
# the programs read the product database with; libqt6sql6-sqlite is Qt's SQLite driver, which
# the sample database's builder and the tests' fixtures use; libqt6gui6 carries the JPEG image plugin and the offscreen platform the tests use.
# libssl-dev is OpenSSL's libcrypto, whose SHA-256 (with the processor's SHA instructions) hashes
# the product database file a project names.
# poppler-utils (pdftotext, pdfinfo, pdfimages) reads the printed data sheet back in the tests;
# python3 runs the check of the floors (tests/check-floors.py).
# Liberation Sans stands in for the screens' classic dialog font with matching widths, so the
# captions fit their places; DejaVu Sans is the fallback.
# The Debian package: dpkg-dev (dpkg-shlibdeps) and file compute its dependencies;
# lintian judges it as Debian does; desktop-file-utils, appstream and mandoc validate its desktop
# entry, metainfo and manual pages.
# The sanitizer build and the fuzz targets use clang with its sanitizer and libFuzzer runtimes
# (libclang-rt-14-dev); llvm brings llvm-symbolizer, which turns the sanitizers' reports into
# file and line.
packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxlsxwriter-dev libsqlite3-dev libqt6sql6-sqlite libqt6gui6 libssl-dev
  libgtest-dev googletest
  fonts-liberation2 fonts-dejavu-core
  poppler-utils python3 unzip
  dpkg-dev file lintian desktop-file-utils appstream mandoc
  clang libclang-rt-14-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
