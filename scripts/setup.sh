#!/bin/sh
# Installs what is missing, builds and installs the three programs, and runs
# dorv on the two sample board texts in a copy of examples/.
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
newest_table() { ls -t who*-*.csv | head -n 1; }
show_table() {
    echo "Winner table, best first ($PWD/$1):"
    iconv -f CP932 -t UTF-8 "$1"
}

dorv -q # the first start in a folder only writes manage.txt
# The triplet board: -to- turns the automatic edit off, so the preedit passes
# clean who.txt (excluded words, notations) and the winners are counted.
dorv -q -to- || { iconv -f CP932 -t UTF-8 error.txt; exit 1; }
triplets=$(newest_table)
show_table "$triplets"
# The matrix board: the automatic edit turns its 3 x 3 matrices into triplets,
# keeps the old who.txt as to.txt and writes the result into who.txt. -r-
# keeps the first run's files.
dorv matrices.txt -q -r- || { iconv -f CP932 -t UTF-8 error.txt; exit 1; }
matrices=$(newest_table)
show_table "$matrices"

echo
echo "Done: dorv, tarvik and kivur are installed in /usr/local/bin; the sample runs are in $PWD."
echo "- who.txt (triplets), dorv -q -to-: winners with 8, 5, 3, 2 and 1 lines in $triplets."
echo "- matrices.txt, dorv matrices.txt -q -r-: the automatic edit kept the old who.txt as to.txt"
echo "  and wrote the triplets made from the matrices into who.txt; winners in $matrices."
