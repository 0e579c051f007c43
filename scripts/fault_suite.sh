#!/bin/bash
# The fault suite: starts the built programs as a user would, under faults,
# and checks afterwards that every user file is still there byte for byte.
#   - pairs of concurrent starts in one folder (dorv with dorv, dorv with tarvik);
#   - kill -9 at random moments while dorv, tarvik and kivur work on a large board;
#   - a full small file system (a tmpfs mounted with a size; skipped with a
#     message where mounting is refused);
#   - a read-only folder, as an unprivileged user;
#   - a disk whose flush fails (a library preloaded in front of the C library)
#     and a folder its user may write but not list.
# Usage: bash scripts/fault_suite.sh [build folder]   (default build/release)
set -u
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/release}" && pwd)

work=$(mktemp -d /tmp/dorv-faults.XXXXXX)
mounted=""
cleanup() {
    if [ -n "$mounted" ]; then umount "$mounted" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

# The programs, where an unprivileged user may run them.
mkdir "$work/bin"
cp "$build/runs/dorv" "$build/tools/tarvik/tarvik" "$build/tools/kivur/kivur" "$work/bin/"
failing_flush="$build/testsupport/libfailing_flush.so"
chmod 755 "$work/bin" "$work/bin/"*
dorv="$work/bin/dorv"
tarvik="$work/bin/tarvik"
kivur="$work/bin/kivur"

runs=0 kills=0 pairs=0 checked=0 lost=0 failures=0
started=$(date +%s)

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Shift-JIS lines from UTF-8 text, with CR LF.
sjis() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP932; }

# --- The user's files --------------------------------------------------------

ref="$work/ref"
mkdir "$ref"
DRAW='03 08 12 /17 24 /27 33 38 //'
DATE='1 ：名無しさん ：2017/05/08(月) 21:05:33.12 ID:AbCd1234'
# A triplet board (nothing to edit) and a small matrix board (edited at start).
sjis "$DRAW" "$DRAW" "$DATE" '03 08 12 /17 24 /27 33 40 //' '01 06 11 /16 21 /26 31 36 //' \
    '2 ：名無しさん ：2017/05/08(月) 21:06:10.45 ID:Xy9Qr2St' '０３　０８　１２　／１７　２４　／２７　３３　３８　／／' \
    >"$ref/triplets.txt"
sjis "$DRAW" "$DRAW" "$DATE" '03 08 12' '17 FREE 24' '27 33 40' '' \
    '2 ：名無しさん ：2017/05/08(月) 21:06:10.45 ID:Xy9Qr2St' '01 06 11  03 08 12' '16 ** 21  17 ** 24' \
    '26 31 36  27 33 38' >"$ref/matrix.txt"
# A large matrix board (about 7 MB): a full run takes a few tenths of a second.
{
    sjis "$DRAW" "$DRAW" "$DATE"
    "$kivur" -s77 -m -L200000 -r
} >"$ref/large.txt"
# The settings and tables as a user keeps them (not the defaults).
sjis 'who.txt' 'exclude.txt' '2' '0' '1' '0' '1' '5000' '1' '0' '0' '1' '0' '20' '20' '800' '600' '1' \
    >"$ref/manage.txt"
sjis '&nbsp;, ,' 'ALLQP,ALL QP,' 'all qp,ALL QP,' >"$ref/drafo.csv"
sjis 'ぬるぽ' 'スパム' >"$ref/exclude.txt"
sjis "$DATE" >"$ref/tarvik.txt"
cp "$ref/triplets.txt" "$ref/kivur.txt" # a pick file from before
sjis '00 01 02 03 04 05 06 07 08 09' >"$ref/mepsa.txt"
# Files whose names only look like the programs' own: never removed.
for name in who_thread42.txt who_backup.txt errata.txt table.txt tab_notes.txt \
    who12.csv who1-2-3-4.txt "it's \"q\".txt" board.txt.new~; do
    sjis "$DRAW" "$DRAW" "a user's file: $name" >"$ref/$name"
done
lookalikes=(who_thread42.txt who_backup.txt errata.txt table.txt tab_notes.txt who12.csv
    who1-2-3-4.txt "it's \"q\".txt" board.txt.new~)

# A fresh folder holding the user's files; the board text is `who.txt` from
# the given reference board.
fresh() {
    local dir=$1 board=$2
    rm -rf "$dir"
    mkdir -p "$dir"
    for name in manage.txt drafo.csv exclude.txt tarvik.txt mepsa.txt "${lookalikes[@]}"; do
        cp "$ref/$name" "$dir/$name"
    done
    cp "$ref/$board" "$dir/who.txt"
}

# Every listed file in `dir` equals its reference.
same() {
    local dir=$1
    shift
    for name in "$@"; do
        checked=$((checked + 1))
        if ! cmp -s "$dir/$name" "$ref/$name"; then
            lost=$((lost + 1))
            fail "$dir: $name lost or changed"
        fi
    done
}

# The user's files are whole; the board text `board` is either still who.txt
# or kept in to.txt by the automatic edit (which adds one empty last line).
intact() {
    local dir=$1 board=$2
    same "$dir" manage.txt drafo.csv exclude.txt tarvik.txt mepsa.txt "${lookalikes[@]}"
    checked=$((checked + 1))
    if ! cmp -s "$dir/who.txt" "$ref/$board" &&
        ! { [ -f "$dir/to.txt" ] && cmp -s <(head -c -2 "$dir/to.txt") "$ref/$board"; }; then
        lost=$((lost + 1))
        fail "$dir: the board text $board is lost"
    fi
}

# No file written beside its target is left in `dir`: not by a failed write,
# nor, after the next start, by a killed run.
no_strays() {
    local dir=$1
    local strays
    strays=$(cd "$dir" && ls -- *.new~ 2>/dev/null | grep -vx 'board.txt.new~')
    [ -z "$strays" ] || fail "$dir: stray files left beside their targets: $strays"
}

# The time-named texts in `dir` (not the user's lookalike).
outputs() { (cd "$1" && ls who*-*.txt 2>/dev/null | grep -vx 'who1-2-3-4.txt'); }

# Runs a program in `dir`; its status, standard error kept in $dir.err.
run() {
    local dir=$1
    shift
    runs=$((runs + 1))
    (cd "$dir" && "$@" >/dev/null 2>"$dir.err")
}

# --- Concurrent starts ---------------------------------------------------------

pair_dorv_dorv() {
    local dir=$1 board=$2
    fresh "$dir" "$board"
    (cd "$dir" && "$dorv" -q >/dev/null 2>"$dir.a") &
    local a=$!
    (cd "$dir" && "$dorv" -q >/dev/null 2>"$dir.b") &
    local b=$!
    runs=$((runs + 2))
    pairs=$((pairs + 1))
    wait $a || fail "$dir: first of a pair failed: $(cat "$dir.a")"
    wait $b || fail "$dir: second of a pair failed: $(cat "$dir.b")"
    for err in "$dir.a" "$dir.b"; do
        grep -qv '^dorv: waiting for the other run in this folder to end$' "$err" &&
            fail "$dir: unexpected message: $(cat "$err")"
    done
    intact "$dir" "$board"
    # Both runs saw a whole board: the result equals one run alone.
    checked=$((checked + 1))
    cmp -s "$dir/who.txt" "$work/alone-$board/who.txt" || {
        lost=$((lost + 1))
        fail "$dir: who.txt differs from a run alone"
    }
}

# tarvik copies a large board while dorv starts in the same folder.
pair_dorv_tarvik() {
    local dir=$1
    fresh "$dir" triplets.txt
    cp "$ref/large.txt" "$dir/large.txt"
    # A missing input: tarvik fails and leaves no partial output.
    (cd "$dir" && "$tarvik" -w30 missing.txt >"$dir.out" 2>"$dir.t") &
    local t=$!
    (cd "$dir" && "$dorv" -q >/dev/null 2>"$dir.a") &
    local a=$!
    runs=$((runs + 2))
    pairs=$((pairs + 1))
    wait $t && fail "$dir: tarvik on a missing input did not fail"
    wait $a || fail "$dir: dorv beside tarvik failed: $(cat "$dir.a")"
    local out
    out=$(cat "$dir.out")
    [ -n "$out" ] && [ -e "$dir/$out" ] && fail "$dir: tarvik left its partial output $out"
    # A large input: whichever runs first, tarvik's output is whole (dorv
    # keeps earlier outputs here with -r-).
    (cd "$dir" && "$tarvik" -w30 large.txt >"$dir.out" 2>"$dir.t") &
    t=$!
    (cd "$dir" && "$dorv" -q -r- >/dev/null 2>"$dir.a") &
    a=$!
    runs=$((runs + 2))
    pairs=$((pairs + 1))
    wait $t || fail "$dir: tarvik beside dorv failed: $(cat "$dir.t")"
    wait $a || fail "$dir: dorv beside tarvik failed: $(cat "$dir.a")"
    out=$(cat "$dir.out")
    checked=$((checked + 1))
    # The input's lines, a date line first, and an empty line and a date line after every 30.
    local lines expected
    lines=$(wc -l <"$ref/large.txt")
    expected=$((lines + 1 + 2 * (lines / 30)))
    if [ ! -f "$dir/$out" ] || [ "$(wc -l <"$dir/$out")" -ne "$expected" ]; then
        lost=$((lost + 1))
        fail "$dir: tarvik's output $out was lost or cut while dorv started"
    fi
    same "$dir" large.txt
    intact "$dir" triplets.txt
}

for board in triplets.txt matrix.txt; do
    fresh "$work/alone-$board" "$board"
    (cd "$work/alone-$board" && "$dorv" -q && "$dorv" -q)
    runs=$((runs + 2))
done
for i in $(seq 1 12); do
    pair_dorv_dorv "$work/pair-m$i" matrix.txt
    pair_dorv_dorv "$work/pair-t$i" triplets.txt
done
for i in $(seq 1 6); do pair_dorv_tarvik "$work/pair-x$i"; done
# A second start says once that it waits.
fresh "$work/wait" triplets.txt
(cd "$work/wait" && flock . sleep 1) &
holder=$!
sleep 0.2
run "$work/wait" "$dorv" -q || fail "dorv after a held folder failed"
wait $holder
[ "$(cat "$work/wait.err")" = "dorv: waiting for the other run in this folder to end" ] ||
    fail "a waiting start did not say so: $(cat "$work/wait.err")"

# A board text whose name holds a quote and a blank is read as typed.
fresh "$work/odd" triplets.txt
run "$work/odd" "$dorv" "it's \"q\".txt" -q || fail "dorv on a quoted name failed: $(cat "$work/odd.err")"
intact "$work/odd" triplets.txt
[ -n "$(cd "$work/odd" && ls who*-*.csv)" ] || fail "dorv on a quoted name wrote no table"

# --- kill -9 at random moments --------------------------------------------------

# The time of a whole run on the large board, in milliseconds.
fresh "$work/timing" large.txt
t0=$(date +%s%N)
run "$work/timing" "$dorv" -q
full=$((($(date +%s%N) - t0) / 1000000 + 50))

kill_at_random() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@" >/dev/null 2>&1) &
    local pid=$!
    local delay=$((RANDOM % full))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    runs=$((runs + 1))
    kills=$((kills + 1))
}

for i in $(seq 1 24); do
    dir="$work/kill-$i"
    fresh "$dir" large.txt
    kill_at_random "$dir" "$dorv" -q
    intact "$dir" large.txt
    # The next start cleans up and finishes the work.
    run "$dir" "$dorv" -q || fail "$dir: the start after a kill failed: $(cat "$dir.err")"
    intact "$dir" large.txt
    no_strays "$dir"
done
for i in $(seq 1 6); do
    dir="$work/kill-tarvik-$i"
    fresh "$dir" large.txt
    (cd "$dir" && "$dorv" -q) # the automatic edit first: who.txt is then the large triplet board
    runs=$((runs + 1))
    kill_at_random "$dir" "$tarvik" -w30
    run "$dir" "$dorv" -q -to- || fail "$dir: dorv after a killed tarvik failed: $(cat "$dir.err")"
    intact "$dir" large.txt
    no_strays "$dir"
    leftover=$(outputs "$dir" | wc -l)
    # A Preedit run leaves its two outputs; a killed tarvik's output is gone.
    [ "$leftover" -le 2 ] || fail "$dir: a killed tarvik's output survived the next start"
done
for i in $(seq 1 6); do
    dir="$work/kill-kivur-$i"
    fresh "$dir" triplets.txt
    cp "$ref/kivur.txt" "$dir/kivur.txt"
    kill_at_random "$dir" "$kivur" -L400000
    # Either the previous pick file or a complete new one.
    checked=$((checked + 1))
    if ! cmp -s "$dir/kivur.txt" "$ref/kivur.txt" && [ "$(wc -l <"$dir/kivur.txt")" -ne 400000 ]; then
        lost=$((lost + 1))
        fail "$dir: kivur.txt cut by a kill"
    fi
    (cd "$dir" && "$dorv" -q)
    runs=$((runs + 1))
    no_strays "$dir"
done

# --- A full small file system ----------------------------------------------------

full_disk() {
    local mnt="$work/small"
    mkdir "$mnt"
    if ! mount -t tmpfs -o size=48m tmpfs "$mnt" 2>/dev/null; then
        echo "full file system: skipped (mounting a small tmpfs was refused here)"
        rmdir "$mnt"
        return
    fi
    mounted=$mnt
    local dir="$mnt/folder"
    fresh "$dir" large.txt
    # Room for the backup of the large board, not for the passes' outputs.
    local avail
    avail=$(df --output=avail -B1 "$mnt" | tail -n 1)
    head -c $((avail - 9 * 1024 * 1024)) /dev/zero >"$mnt/filler"
    run "$dir" "$dorv" -q && fail "nearly full disk: dorv reported success"
    grep -q '^dorv: ' "$dir.err" || fail "nearly full disk: dorv failed without a word"
    intact "$dir" large.txt
    # No room at all.
    head -c 100m /dev/zero >>"$mnt/filler" 2>/dev/null
    for words in "-q" "-q -to-" "-q -o" "-q -r-"; do
        # shellcheck disable=SC2086
        run "$dir" "$dorv" $words && fail "full disk: dorv $words reported success"
        grep -q '^dorv: ' "$dir.err" || fail "full disk: dorv $words failed without a word"
        intact "$dir" large.txt
    done
    rm -f "$dir/kivur.txt"
    cp "$ref/kivur.txt" "$dir/kivur.txt" 2>/dev/null
    if cmp -s "$dir/kivur.txt" "$ref/kivur.txt"; then
        run "$dir" "$kivur" -L100000 && fail "full disk: kivur reported success"
        same "$dir" kivur.txt
    fi
    run "$dir" "$tarvik" -r- && fail "full disk: tarvik reported success"
    [ -z "$(outputs "$dir")" ] || fail "full disk: tarvik left a partial output"
    rm -f "$mnt/filler"
    run "$dir" "$dorv" -q || fail "full disk: dorv once space came back failed: $(cat "$dir.err")"
    intact "$dir" large.txt
    no_strays "$dir"
    umount "$mnt"
    mounted=""
    echo "full file system: checked on a 48 MB tmpfs"
}
full_disk

# --- A read-only folder, as an unprivileged user ------------------------------------

as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }

read_only() {
    if ! as_nobody true 2>/dev/null; then
        echo "read-only folder: skipped (cannot run as an unprivileged user here)"
        return
    fi
    local dir="$work/readonly"
    fresh "$dir" matrix.txt
    (cd "$dir" && "$dorv" -q)
    runs=$((runs + 1))
    chmod -R a-w "$dir"
    for words in "-q" "-q -to-" "-q -o -r-"; do
        # shellcheck disable=SC2086
        run "$dir" as_nobody "$dorv" $words && fail "read-only: dorv $words reported success"
        grep -q '^dorv: ' "$dir.err" || fail "read-only: dorv $words failed without a word"
        intact "$dir" matrix.txt
    done
    run "$dir" as_nobody "$tarvik" && fail "read-only: tarvik reported success"
    run "$dir" as_nobody "$kivur" && fail "read-only: kivur reported success"
    intact "$dir" matrix.txt
    # The first start in a read-only folder cannot write manage.txt and says so.
    local first="$work/readonly-first"
    mkdir "$first"
    cp "$ref/matrix.txt" "$first/who.txt"
    chmod -R a-w "$first"
    run "$first" as_nobody "$dorv" -q && fail "read-only: a first start reported success"
    grep -q "^dorv: ofstream out( $first/manage.txt )$" "$first.err" ||
        fail "read-only: first start said $(cat "$first.err")"
    chmod -R u+w "$dir" "$first"
    echo "read-only folder: checked as user 65534"
}
read_only

# --- A disk whose flush fails, a folder that cannot be listed -------------------------

# A replacing write either fails and leaves the user's files as they were, or
# succeeds and leaves the new ones; what the run prints and its status agree.
# A folder flush that fails after the rename is said on standard error.
flush_steps=(
    # step       before                       command
    "first       who.txt:matrix.txt           dorv -q"
    "edit        first                        dorv -q"
    "overwrite   edit                         dorv -q -to- -o"
    "picks       kivur.txt:kivur.txt          kivur -L300 -s5"
)
flush_cases=(
    # fault             folder      outcome
    "fdatasync:EIO      plain       old"
    "fsync:EIO          plain       said"
    "fdatasync:EINVAL   plain       new"
    "fsync:EINVAL       plain       new"
    "-                  unlistable  new"
)
user_files=(who.txt to.txt manage.txt drafo.csv exclude.txt kivur.txt)

# Every user file is in `dir` as in `expected`, or missing from both.
same_user_files() {
    local dir=$1 expected=$2 label=$3
    for name in "${user_files[@]}"; do
        checked=$((checked + 1))
        if [ -e "$expected/$name" ] || [ -e "$dir/$name" ]; then
            if ! cmp -s "$dir/$name" "$expected/$name"; then
                lost=$((lost + 1))
                fail "$label: $name is not as expected"
            fi
        fi
    done
}

flush_faults() {
    local base="$work/flush" line step before command fault folder outcome
    mkdir "$base"
    # Each step's folder before it, and after it on a sound disk.
    for line in "${flush_steps[@]}"; do
        read -r step before command <<<"$line"
        if [ -d "$base/$before.after" ]; then
            cp -r "$base/$before.after" "$base/$step.before"
        else
            mkdir "$base/$step.before"
            cp "$ref/${before#*:}" "$base/$step.before/${before%%:*}"
        fi
        cp -r "$base/$step.before" "$base/$step.after"
        # shellcheck disable=SC2086
        run "$base/$step.after" "$work/bin/"$command ||
            fail "flush: $step on a sound disk failed: $(cat "$base/$step.after.err")"
    done
    local nobody=1
    as_nobody true 2>/dev/null || {
        nobody=0
        echo "unlistable folder: skipped (cannot run as an unprivileged user here)"
    }
    for case in "${flush_cases[@]}"; do
        read -r fault folder outcome <<<"$case"
        [ "$folder" = unlistable ] && [ $nobody -eq 0 ] && continue
        for line in "${flush_steps[@]}"; do
            read -r step before command <<<"$line"
            local dir="$base/$step-${fault/:/-}-$folder" label="flush $fault $folder: $command"
            cp -r "$base/$step.before" "$dir"
            local status=0
            if [ "$folder" = unlistable ]; then
                chown -R 65534:65534 "$dir"
                chmod 0333 "$dir"
                # shellcheck disable=SC2086
                run "$dir" as_nobody "$work/bin/"$command || status=$?
            else
                # shellcheck disable=SC2086
                run "$dir" env FAILING_FLUSH="$fault" LD_PRELOAD="$failing_flush" \
                    "$work/bin/"$command || status=$?
            fi
            local program=${command%% *}
            case $outcome in
            old)
                [ $status -ne 0 ] || fail "$label: reported success"
                grep -q "^$program: " "$dir.err" || fail "$label: failed without a word"
                same_user_files "$dir" "$base/$step.before" "$label"
                ;;
            new | said)
                [ $status -eq 0 ] || fail "$label: failed: $(cat "$dir.err")"
                same_user_files "$dir" "$base/$step.after" "$label"
                if [ $outcome = said ]; then
                    grep -q "^$program: .* is written, but the disk failed to flush its folder (Input/output error)$" \
                        "$dir.err" || fail "$label: the failed flush was not said"
                    grep -qv "^$program: .* is written, but the disk failed to flush its folder" "$dir.err" &&
                        fail "$label: unexpected message: $(cat "$dir.err")"
                else
                    [ -s "$dir.err" ] && fail "$label: unexpected message: $(cat "$dir.err")"
                fi
                ;;
            esac
            no_strays "$dir"
        done
    done
    echo "failing flushes: checked ${#flush_cases[@]} cases of ${#flush_steps[@]} steps"
}
flush_faults

seconds=$(($(date +%s) - started))
echo "fault suite: $runs runs, $kills kills, $pairs pairs of concurrent starts," \
    "$checked files checked, files lost: $lost ($seconds s)"
if [ "$failures" -ne 0 ]; then
    echo "fault suite: $failures failures" >&2
    exit 1
fi
