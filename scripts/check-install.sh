#!/usr/bin/env bash
# Installs the built Debian package for real, uses it as a user would and removes it again:
#
#   1. apt-get install ./build/tav_<version>_<arch>.deb (built first if it is missing);
#   2. from a login shell with a clean environment: tav --version,
#      tav-cli evaporator --select --json, man -w tav-cli;
#   3. the desktop entry and its icon where the desktop looks for them;
#   4. apt-get purge tav, then the packages this install brought in; none of tav's files remain.
#
# Needs root (or sudo) and a machine without tav installed; not part of CI, as it changes the
# machine's package set while it runs. Exit status 0 when every step passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TAV_BUILD_DIR:-$root/build}
app_id=com.tavcoils.tav

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

failures=0
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if dpkg-query -W -f='${Status}' tav 2>/dev/null | grep -q "ok installed"; then
  echo "tav is installed already; this check installs and removes it itself. Stopped." >&2
  exit 2
fi

shopt -s nullglob
debs=("$build_dir"/tav_*.deb)
if [ ${#debs[@]} -eq 0 ]; then
  cmake --build "$build_dir" --target package >/dev/null
  debs=("$build_dir"/tav_*.deb)
fi
[ ${#debs[@]} -eq 1 ] || {
  echo "Expected one package in $build_dir, found: ${debs[*]:-none}" >&2
  exit 2
}
deb=${debs[0]}

installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
installed_packages >"$work/before"

echo "::: apt-get install $deb"
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: apt-get install" >&2
  exit 1
}
installed_packages >"$work/after"
comm -13 "$work/before" "$work/after" | grep -v '^tav$' >"$work/brought" || true
pass "installed $(dpkg-query -W -f='${Package} ${Version}' tav), bringing $(grep -c . "$work/brought" || true) other package(s)"
dpkg -L tav | sort >"$work/files"

# A login shell with nothing of this shell's environment: PATH and MANPATH as a user gets them.
in_login_shell() { env -i HOME=/root TERM=dumb bash -l -c "$1"; }

if version=$(in_login_shell 'tav --version' 2>&1) && grep -q "$(dpkg-query -W -f='${Version}' tav)" <<<"$version"; then
  pass "tav --version: $version"
else
  fail "tav --version: $version"
fi
if json=$(in_login_shell 'cd / && tav-cli evaporator --select --json' 2>"$work/cli.err") &&
  grep -q '"rows":\[\["' <<<"$(tr -d ' \n' <<<"$json")"; then
  pass "tav-cli evaporator --select --json: $(grep -c . <<<"$json") lines, models listed"
else
  fail "tav-cli evaporator --select --json: $(cat "$work/cli.err") $json"
fi
if page=$(in_login_shell 'man -w tav-cli' 2>&1) && [ -f "$page" ]; then
  pass "man -w tav-cli: $page"
else
  fail "man -w tav-cli: $page"
fi

# The desktop finds entries in $XDG_DATA_DIRS/applications (by default /usr/local/share and
# /usr/share) and the icon named there in the hicolor theme of the same folders.
entry=""
for dir in /usr/local/share /usr/share; do
  [ -f "$dir/applications/$app_id.desktop" ] && entry="$dir/applications/$app_id.desktop" && break
done
if [ -n "$entry" ] && desktop-file-validate "$entry"; then
  pass "desktop entry: $entry"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  icons=(/usr/share/icons/hicolor/*/apps/"$icon".png /usr/share/icons/hicolor/scalable/apps/"$icon".svg)
  if [ ${#icons[@]} -gt 0 ]; then
    pass "icon $icon: ${#icons[@]} sizes in hicolor, $(printf '%s\n' "${icons[@]}" | sed 's|.*/hicolor/\([^/]*\)/.*|\1|' | tr '\n' ' ')"
  else
    fail "icon $icon is not in the hicolor theme"
  fi
else
  fail "no valid desktop entry $app_id.desktop"
fi

echo "::: apt-get purge tav"
"${sudo_cmd[@]}" apt-get purge -y -qq tav >"$work/purge.log" 2>&1 || {
  cat "$work/purge.log"
  fail "apt-get purge tav"
}
if [ -s "$work/brought" ]; then
  echo "::: apt-get purge of what the install brought: $(tr '\n' ' ' <"$work/brought")"
  # shellcheck disable=SC2046
  "${sudo_cmd[@]}" apt-get purge -y -qq $(cat "$work/brought") >>"$work/purge.log" 2>&1 ||
    fail "apt-get purge of the packages the install brought"
fi
remaining=()
while read -r path; do
  # Folders tav shares with other packages (/, /usr, /usr/bin, ...) stay; its own go.
  [ "$path" != "/." ] || continue
  if [ -L "$path" ] || [ -f "$path" ] || { [ -d "$path" ] && ! dpkg -S "$path" >/dev/null 2>&1; }; then
    remaining+=("$path")
  fi
done <"$work/files"
if [ ${#remaining[@]} -eq 0 ]; then
  pass "purged: none of the $(grep -c . "$work/files") paths of tav remain but shared folders"
else
  fail "left behind: ${remaining[*]}"
fi
installed_packages >"$work/end"
if cmp -s "$work/before" "$work/end"; then
  pass "the installed packages are the same as before"
else
  fail "the package set changed: $(diff "$work/before" "$work/end" | grep '^[<>]' | tr '\n' ' ')"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures step(s) failed"
  exit 1
fi
echo "Installed, used and removed cleanly."
