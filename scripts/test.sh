#!/bin/sh
# Installs what is missing, builds, and runs every test: once in a normal
# build (then the fault suite on its programs) and once under AddressSanitizer
# and UndefinedBehaviorSanitizer; then the tests of the threaded code under
# ThreadSanitizer. Every build treats warnings as errors.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORV_BENCH=ON \
    -DDORV_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --output-on-failure
# The built programs under faults: concurrent starts, kill -9, a full disk, a
# read-only folder; every user file checked byte for byte afterwards.
bash scripts/fault_suite.sh build/release

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORV_SANITIZE=ON -DDORV_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize -j "$jobs" --output-on-failure

# The code that reads the board on several threads, under ThreadSanitizer: the
# tests of platform, board, passes and runs (those of runs start the dorv
# program, built here too). Only their targets are built, and ctest runs in
# each of their folders of the build, so no test of a folder not built (the
# window's: Qt is not instrumented) is listed, let alone counted as failed.
# A report ends the test that made it with an error.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORV_SANITIZE_THREAD=ON \
    -DDORV_WERROR=ON
cmake --build build/tsan -j "$jobs" --target platform_tests board_tests passes_tests runs_tests
for dir in platform board passes runs; do
    TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "build/tsan/$dir" -j "$jobs" --output-on-failure
done
