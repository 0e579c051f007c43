#!/bin/sh
# Installs what is missing, builds, and runs every test: once in a normal
# build (then the fault suite on its programs) and once under AddressSanitizer
# and UndefinedBehaviorSanitizer. Both builds treat warnings as errors.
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
