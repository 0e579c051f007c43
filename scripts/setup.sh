#!/bin/sh
# Installs what is missing, builds and installs the three programs, and runs
# dorv on the sample board text in a copy of examples/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/install -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORV_TESTS=OFF
cmake --build build/install -j "$(nproc)"
cmake --install build/install

rm -rf out/example
mkdir -p out
cp -r examples out/example
cd out/example
dorv -q                   # first start in this folder: writes manage.txt
dorv -q || { echo "dorv failed:"; iconv -f CP932 -t UTF-8 error.txt; exit 1; }
table=$(ls -t who*.csv | head -n 1)
echo "Winner table, best first ($PWD/$table):"
iconv -f CP932 -t UTF-8 "$table"
