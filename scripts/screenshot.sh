#!/bin/sh
# Makes docs/window.png: dorv's window on copies of examples/ under Xvfb.
# Above, the Triplet page after a click on Count (the report in the memo) and
# the Matrix page of a start with "-i" (the draw and the board's pick as two
# cards with their complete lines); below, the CSV page with the winner table
# in the window made large with F10. The starts take the board as it stands
# ("-to-": no automatic edit).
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
# run the user's actions given (a shell text, xdotool, with the window's id in
# $window), take the screen and end the window. The screen's root is black
# (-br): trimming the black leaves the window.
cat >"$work/shoot.sh" <<'EOF'
set -eu
shot=$1
actions=$2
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
window=$(xdotool search --onlyvisible --name '^dorv' | head -n 1)
export window
sh -c "$actions"
sleep 2  # the window's timers have ticked and it has painted
import -window root "$shot"
kill "$pid"
wait "$pid" || true
convert "$shot" -trim +repage "$shot"
EOF
export EXAMPLES="$root/examples"
cd "$work"
screen="-screen 0 1024x768x24 -br"
# Clicks at places in the window's client area: the Triplet tab, then Count.
triplet='xdotool mousemove --window "$window" 29 31 click 1; sleep 1; xdotool mousemove --window "$window" 262 57 click 1'
xvfb-run -a -s "$screen" sh shoot.sh "$work/triplet.png" "$triplet" -to-
xvfb-run -a -s "$screen" sh shoot.sh "$work/matrix.png" : -i -to- -e-
xvfb-run -a -s "$screen" sh shoot.sh "$work/csv.png" 'xdotool key F10' -to-

mkdir -p "$root/docs"
convert \( triplet.png -size 16x1 xc:white matrix.png -background white +append \) \
    -size 1x16 xc:white csv.png -background white -gravity west -append "$root/docs/window.png"
echo "$root/docs/window.png"
