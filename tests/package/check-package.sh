#!/usr/bin/env bash
# Builds the Debian package from a finished build, judges it with Debian's own checks (lintian,
# the desktop entry and AppStream validators, mandoc), unpacks it into a temporary root and
# checks it as an installation: file list and permissions, the desktop entry and the metainfo,
# the manual pages, and the programs run through their /usr/bin links on the bundled catalogue.
#
#   check-package.sh CPACK BUILD_DIR VERSION "PROGRAM..."
#
# PROGRAM...: the programs of the package, each with a link in /usr/bin and a manual page.
# A checking tool that is not installed is reported and left out (scripts/install-deps.sh
# installs them all). Exit status 77 (skipped) only where dpkg-deb is missing.
set -euo pipefail

cpack=$1
build_dir=$2
version=$3
read -r -a programs <<<"$4"
app_id=com.tavcoils.tav

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIPPED: dpkg-deb is not installed, so the Debian package cannot be built or unpacked" \
    "(scripts/install-deps.sh installs it)."
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
note() { echo "-- $*"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package: cpack on the finished build, into a folder of our own.
if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
deb="$work/out/tav_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls -l "$work/out"
  echo "FAIL: no package named $(basename "$deb")"
  exit 1
fi
note "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Control fields: the version from the project, dependencies found by dpkg-shlibdeps (the Qt
# and SQLite libraries the programs link). No Qt SQL module: the programs read the file with SQLite.
[ "$(dpkg-deb -f "$deb" Package)" = tav ] || fail "Package is not tav"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
note "Depends: $depends"
for dependency in libc6 libqt6core6 libqt6widgets6 libsqlite3-0; do
  grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency"
done
for dependency in libqt6sql6 libqt6sql6-sqlite; do
  ! grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends still names $dependency"
done

# File list and permissions, from the package's own listing (mode, owner, size, date, time, path).
dpkg-deb -c "$deb" >"$work/listing"
listing_line() { awk -v path="./$1" '$6 == path' "$work/listing"; }
expect() { # expect PATH MODE
  local line
  line=$(listing_line "$1")
  if [ -z "$line" ]; then
    fail "the package lacks /$1"
  elif [ "$(awk '{print $1}' <<<"$line")" != "$2" ]; then
    fail "/$1 has mode $(awk '{print $1}' <<<"$line"), not $2"
  fi
}
expect usr/lib/tav/ drwxr-xr-x
expect usr/lib/tav/tav-cli-pdf.so -rw-r--r--
for entry in TAV1.db PICTURE PDF; do
  expect "usr/lib/tav/$entry" lrwxrwxrwx
done
expect usr/share/tav/TAV1.db -rw-r--r--
expect usr/share/tav/PICTURE/ drwxr-xr-x
expect usr/share/tav/PICTURE/no_pic.jpg -rw-r--r--
expect usr/share/tav/PDF/ drwxr-xr-x
for program in "${programs[@]}"; do
  expect "usr/lib/tav/$program" -rwxr-xr-x
  expect "usr/bin/$program" lrwxrwxrwx
  expect "usr/share/man/man1/$program.1.gz" -rw-r--r--
done
expect usr/share/applications/$app_id.desktop -rw-r--r--
expect usr/share/metainfo/$app_id.metainfo.xml -rw-r--r--
expect usr/share/doc/tav/copyright -rw-r--r--
expect usr/share/doc/tav/changelog.gz -rw-r--r--
expect usr/share/icons/hicolor/scalable/apps/tav.svg -rw-r--r--
for size in 16 22 24 32 48 64 128 256; do
  expect "usr/share/icons/hicolor/${size}x${size}/apps/tav.png" -rw-r--r--
done

# The program folder holds the programs and the links to their data, nothing of the build.
sorted() { tr ' ' '\n' | sort | tr '\n' ' '; }
entries_of() { # the names directly in a folder of the package
  awk '{print $6}' "$work/listing" | sed -n "s|^\./$1/\([^/][^/]*\)/\{0,1\}\$|\1|p" | sorted
}
expected=$(echo "PDF PICTURE TAV1.db tav-cli-pdf.so ${programs[*]}" | sorted)
[ "$(entries_of usr/lib/tav)" = "$expected" ] || fail "/usr/lib/tav holds: $(entries_of usr/lib/tav)"
[ "$(entries_of usr/share/tav)" = "PDF PICTURE TAV1.db " ] ||
  fail "/usr/share/tav holds: $(entries_of usr/share/tav)"
[ "$(entries_of usr/bin)" = "$(echo "${programs[*]}" | sorted)" ] ||
  fail "/usr/bin holds: $(entries_of usr/bin)"
# Nothing outside the program folder, its data and the desktop's and Debian's places.
outside=$(awk '{print $6}' "$work/listing" |
  grep -Ev '^\./(|usr/|usr/bin/.*|usr/lib/|usr/lib/tav/.*|usr/share/|usr/share/(tav|applications|metainfo|icons|man|doc)/.*)$' || true)
[ -z "$outside" ] || fail "unexpected entries: $outside"
# Owned by root, nothing writable by others, only the three programs executable.
not_root=$(awk '$2 != "root/root" {print $6}' "$work/listing")
[ -z "$not_root" ] || fail "not owned by root: $not_root"
writable=$(awk '$1 !~ /^l/ && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w") {print $6}' "$work/listing")
[ -z "$writable" ] || fail "writable by group or others: $writable"
executables=$(awk '$1 ~ /^-..x/ {print $6}' "$work/listing" | sorted)
[ "$executables" = "$(printf './usr/lib/tav/%s ' "${programs[@]}" | sorted)" ] ||
  fail "executable files: $executables"

# Debian's own judgement of the package: no error, no warning, and no override of its rules.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
  note "lintian: no error, no warning"
else
  note "lintian is not installed: the package is not judged by Debian's checks"
fi

# The changelog's latest entry is this version's.
latest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tav/changelog.gz | gzip -dc | head -1)
[[ "$latest" == "tav ($version) "* ]] ||
  fail "the changelog's latest entry is not for $version: $latest (packaging/changelog)"

# Unpacked into a temporary root, as dpkg would install it.
root="$work/root"
dpkg-deb -x "$deb" "$root"

for program in "${programs[@]}"; do
  [ "$(readlink "$root/usr/bin/$program")" = "../lib/tav/$program" ] ||
    fail "/usr/bin/$program links to $(readlink "$root/usr/bin/$program")"
done
for entry in TAV1.db PICTURE PDF; do
  if [ ! -e "$root/usr/lib/tav/$entry" ] ||
    [ "$(readlink "$root/usr/lib/tav/$entry")" != "../../share/tav/$entry" ]; then
    fail "/usr/lib/tav/$entry links to $(readlink "$root/usr/lib/tav/$entry")"
  fi
done

desktop_entry="$root/usr/share/applications/$app_id.desktop"
if command -v desktop-file-validate >/dev/null; then
  # It reports hints too; any line of output is a finding.
  if ! validation=$(desktop-file-validate "$desktop_entry" 2>&1) || [ -n "$validation" ]; then
    fail "desktop-file-validate: $validation"
  fi
else
  note "desktop-file-validate is not installed: the desktop entry is not validated"
fi
for key in Exec=tav Icon=tav Type=Application; do
  grep -qx "$key" "$desktop_entry" || fail "$app_id.desktop lacks $key"
done

if command -v appstreamcli >/dev/null; then
  validation=$(appstreamcli validate --no-net --pedantic --no-color \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) || fail "appstreamcli validate: $validation"
  # Pedantic notes make no failing status; they count as findings all the same.
  grep -Eq '^[EWIP]: ' <<<"$validation" && fail "appstreamcli validate: $validation"
else
  note "appstreamcli is not installed: the metainfo is not validated"
fi

for size in 16 22 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/tav.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size} pixel icon is not a ${size}x${size} PNG"
done
grep -q '<svg ' "$root/usr/share/icons/hicolor/scalable/apps/tav.svg" || fail "tav.svg is not SVG"

for page in "${programs[@]}"; do
  text=$(gzip -dc "$root/usr/share/man/man1/$page.1.gz")
  grep -Eq "^\.TH ${page^^} 1 [0-9]{4}-[0-9]{2}-[0-9]{2} " <<<"${text//\\-/-}" ||
    fail "$page.1 has no title line with a date"
  if command -v mandoc >/dev/null; then
    lint=$(mandoc -Tlint -W warning <<<"$text" 2>&1) || fail "mandoc -Tlint on $page.1: $lint"
  fi
done
command -v mandoc >/dev/null || note "mandoc is not installed: the manual pages are not linted"
gzip -dc "$root/usr/share/man/man1/tav-cli.1.gz" | grep -q 'evaporator' ||
  fail "the manual page of tav-cli does not describe the evaporator path"
gzip -dc "$root/usr/share/man/man1/tav.1.gz" | grep -q 'database' ||
  fail "the manual page of tav does not describe --database"

# The programs through their links, from another folder: they find the program folder behind
# the link, the only place under the temporary root with TAV1.db and PICTURE/.
cd /
if output=$("$root/usr/bin/tav-cli" evaporator --json 2>"$work/cli.err"); then
  compact=$(tr -d ' \n' <<<"$output")
  grep -q '"handover":"Form6"' <<<"$compact" || fail "tav-cli did not hand over to the list: $output"
  grep -q '"rows":\[\["' <<<"$compact" || fail "tav-cli listed no model of the bundled catalogue"
else
  fail "tav-cli through /usr/bin/tav-cli failed: $(cat "$work/cli.err")"
fi

"$root/usr/bin/tav-catalogue" check "$root/usr/share/tav/TAV1.db" --pictures "$root/usr/share/tav/PICTURE" \
  >"$work/catalogue.out" 2>&1 || fail "tav-catalogue check on the bundled catalogue: $(cat "$work/catalogue.out")"

version_text=$("$root/usr/bin/tav" --version) || fail "tav --version failed"
grep -q "$version" <<<"$version_text" || fail "tav --version printed: $version_text"
help_text=$("$root/usr/bin/tav" --help) || fail "tav --help failed"
for option in --database --version --help; do
  grep -q -- "$option" <<<"$help_text" || fail "tav --help does not list $option"
done
if "$root/usr/bin/tav" --database "$work/missing.db" 2>"$work/tav.err"; then
  fail "tav started on a missing --database file"
else
  grep -q "missing.db" "$work/tav.err" || fail "tav did not name the missing database: $(cat "$work/tav.err")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "The package passed every check."
