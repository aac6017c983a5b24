# Source this before running anything from the sanitizer build (scripts/test.sh --sanitize and
# scripts/fuzz.sh do): every report stops the program, leaks included, and the leaks of the
# platform libraries listed in scripts/lsan-suppressions.txt are not reported.
sanitizer_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$sanitizer_root/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
unset sanitizer_root
