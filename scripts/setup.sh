#!/bin/sh
# Installs what is missing, builds and installs the three programs, and runs
# dorv on the sample board text in a copy of examples/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORV_TESTS=OFF
cmake --build build/release -j "$(nproc)"
cmake --install build/release

rm -rf out/example
mkdir -p out
cp -r examples out/example
cd out/example
if command -v dorv >/dev/null 2>&1; then
    dorv -q || true   # first start: writes manage.txt with its defaults
    dorv -q || { cat error.txt; exit 1; }
    echo "Winner table ($(ls -t who*.csv | head -n 1)):"
    iconv -f CP932 -t UTF-8 "$(ls -t who*.csv | head -n 1)"
fi
