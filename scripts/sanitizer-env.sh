# Sanitizer options for the tests of a WAVELARK_SANITIZE=ON build, also for the program the
# shell-script tests start; sourced (by scripts/test.sh, or by hand before running ctest).
# Every report ends the process that made it, so the test it ran in fails. Leaks are checked at
# exit; tests/lsan.supp lets through only the one-time caches of third-party libraries.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:print_stacktrace=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
unset root
