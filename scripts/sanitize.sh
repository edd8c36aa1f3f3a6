#!/usr/bin/env bash
# The sanitizer pass: the plain C++ libraries and their tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/, then run.
# Any finding fails its test, and so the pass. Extra arguments go to ctest
# (scripts/sanitize.sh -R Dictionary).
set -euo pipefail
cd "$(dirname "$0")/.."
KB_NO_BUILD=1 source scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_WITH_QT=OFF -DKB_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$KB_JOBS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-asan --output-on-failure -j "$KB_JOBS" --timeout 600 "$@"
