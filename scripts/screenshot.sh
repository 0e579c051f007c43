#!/bin/sh
# Makes docs/window.png: dorv's window on copies of examples/ under Xvfb. On
# the left the CSV page with the winner table (a start with "-to-", the
# window made large with F10); on the right the Matrix page of a start with
# "-i": the draw and the board's pick as two cards with their complete lines.
set -eu
cd "$(dirname "$0")/.."
root=$PWD
sh scripts/install-deps.sh
for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh needs $tool (apt-get install xdotool imagemagick)" >&2; exit 1; }
done
cmake -S . -B build/screenshot -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORV_TESTS=OFF >/dev/null
cmake --build build/screenshot -j "$(nproc)" >/dev/null
export DORV="$root/build/screenshot/runs/dorv"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start of the window in a fresh copy of examples/: wait until it shows,
# press the keys given ("-" for none), take the screen and end the window.
# The screen's root is black (-br): trimming the black leaves the window.
cat >"$work/shoot.sh" <<'EOF'
set -eu
shot=$1
keys=$2
shift 2
rm -rf example
cp -r "$EXAMPLES" example
cd example
"$DORV" -q  # the first start writes manage.txt
"$DORV" "$@" 2>/dev/null &
pid=$!
tries=0
until [ "$(convert "$shot.tmp.png" -trim -format '%w' info: 2>/dev/null || echo 0)" -gt 100 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 30 ] || { kill "$pid"; echo "the window did not show" >&2; exit 1; }
    sleep 1
    import -window root "$shot.tmp.png"
done
[ "$keys" = - ] || xdotool key "$keys"
sleep 2  # the window's timers have ticked and it has painted
import -window root "$shot"
kill "$pid"
wait "$pid" || true
convert "$shot" -trim +repage "$shot"
EOF
export EXAMPLES="$root/examples"
cd "$work"
screen="-screen 0 1024x768x24 -br"
xvfb-run -a -s "$screen" sh shoot.sh "$work/csv.png" F10 -to-
xvfb-run -a -s "$screen" sh shoot.sh "$work/matrix.png" - -i -to- -e-

mkdir -p "$root/docs"
convert csv.png -size 16x1 xc:white matrix.png -background white +append "$root/docs/window.png"
echo "$root/docs/window.png"
