#!/usr/bin/env bash
# No program or module searches the current directory for its libraries: the library search
# path (RPATH or RUNPATH) of every ELF program and shared object under the given folders holds no
# empty entry (which the loader reads as the current directory) and no relative one; only absolute
# folders and $ORIGIN-relative ones. Where a folder holds tav-cli, it must also run from a working
# directory that holds empty, planted copies of the libraries it loads.
#
#   check-runpath.sh FOLDER...                 the build's program folder, an unpacked package root
#   check-runpath.sh --install CMAKE BUILD     installs the program folder from BUILD into a
#                                              temporary root first and checks that
set -uo pipefail

if [ "${1:-}" = "--install" ]; then
    cmake=${2:?usage: check-runpath.sh --install CMAKE BUILD_DIR}
    build=${3:?usage: check-runpath.sh --install CMAKE BUILD_DIR}
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    if ! "$cmake" --install "$build" --prefix "$root/opt/tav" --component program >/dev/null; then
        echo "cmake --install of the program folder failed"
        exit 1
    fi
    set -- "$root"
fi
[ "$#" -gt 0 ] || { echo "usage: check-runpath.sh FOLDER... | --install CMAKE BUILD_DIR"; exit 2; }

status=0
checked=0

is_elf() {
    [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "7f454c46" ]
}

# The entries of the file's RPATH and RUNPATH, one a line ("<empty>" for an empty one).
search_path_entries() {
    readelf -d "$1" 2>/dev/null |
        sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' |
        awk -F: '{ for (i = 1; i <= NF; ++i) print ($i == "" ? "<empty>" : $i) }' | sort -u
}

check_file() {
    local file=$1 entry
    checked=$((checked + 1))
    while IFS= read -r entry; do
        case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *)
                echo "$file: library search path entry \"$entry\" makes the loader search the" \
                    "current directory or a path relative to it"
                status=1
                ;;
        esac
    done < <(search_path_entries "$file")
}

# tav-cli started from a folder of empty files named like the libraries it loads: a search of the
# current directory would load them and fail (or run a planted library's code).
check_planted_libraries() {
    local program workdir libraries
    program=$(realpath "$1")
    workdir=$(mktemp -d)
    libraries=$(ldd "$program" 2>/dev/null | awk '/=>/ { print $1 }')
    for library in $libraries libsqlite3.so.0 libQt6Core.so.6; do : >"$workdir/$library"; done
    if ! (cd "$workdir" && "$program" --version >/dev/null 2>"$workdir/.stderr"); then
        echo "$program does not run from a folder holding planted libraries:"
        cat "$workdir/.stderr"
        status=1
    fi
    rm -rf "$workdir"
}

for folder in "$@"; do
    if [ ! -d "$folder" ]; then
        echo "$folder is not a folder"
        exit 2
    fi
    while IFS= read -r -d '' file; do
        is_elf "$file" || continue
        # Programs and shared objects have a dynamic section; object files and archives do not.
        readelf -h "$file" 2>/dev/null | grep -qE 'Type:[[:space:]]+(EXEC|DYN)' || continue
        check_file "$file"
        [ "$(basename "$file")" = tav-cli ] && check_planted_libraries "$file"
    done < <(find "$folder" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) \
        -not -path '*/CMakeFiles/*' -print0)
done

if [ "$checked" = 0 ]; then
    echo "no program or module found in $*"
    exit 1
fi
[ "$status" = 0 ] && echo "$checked programs and modules: no empty or relative library search path"
exit "$status"
