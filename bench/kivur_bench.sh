#!/bin/sh
# Times kivur writing a million picks, to "kivur.txt" and to standard output.
# Usage: bench/kivur_bench.sh [path of the built kivur] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
kivur=${1:-$here/build/release/tools/kivur/kivur}
runs=${2:-5}
[ -x "$kivur" ] || { echo "kivur_bench: no kivur at $kivur" >&2; exit 1; }
case $kivur in /*) ;; *) kivur=$(pwd)/$kivur ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Best of $runs wall-clock times in milliseconds for the given words.
best() {
    best_ms=
    i=0
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        "$kivur" "$@" > out.txt
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
        i=$((i + 1))
    done
    echo "$best_ms"
}

echo "kivur -L1000000 -s1      (kivur.txt): $(best -L1000000 -s1) ms, $(wc -c < kivur.txt) bytes"
echo "kivur -L1000000 -s1 -r   (stdout):    $(best -L1000000 -s1 -r) ms, $(wc -c < out.txt) bytes"
echo "kivur -L1000000 -s1 -m -r (matrix):   $(best -L1000000 -s1 -m -r) ms, $(wc -c < out.txt) bytes"
