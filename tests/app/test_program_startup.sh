#!/usr/bin/env bash
# Starts the program as a user would, under the test's X display and inside
# the private network namespace build.sh provides:
#  - its window appears with the exact title;
#  - a second start exits with 1 at once and never opens the display;
#  - after a fatal signal crash.dmp exists and the next start succeeds.
set -euo pipefail
program=$1
source "$(dirname "$0")/program_window.sh"
dump="$XDG_DATA_HOME/DIZazivovarIri/VOZazaro/crash.dmp"
ulimit -c 0

fail() { echo "FAIL: $*"; exit 1; }

"$program" & first=$!
wait_for_window $first || fail "the window did not appear"
echo "window shown"

# The second start gets no display: one that went on to make a window
# could not open it and would end with another status than 1. Counting
# windows instead races with the first instance's own windows coming and
# going while the tree is read.
start=$(date +%s%N)
set +e
DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb timeout 20 "$program"; second=$?
set -e
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ $second -eq 1 ] || fail "second instance exited with $second, expected 1"
[ $elapsed_ms -lt 5000 ] || fail "second instance took ${elapsed_ms} ms to give up"
kill -0 $first 2>/dev/null || fail "the first instance ended"
wait_for_window $first || fail "the first instance's window is gone"
echo "second instance refused in ${elapsed_ms} ms"

rm -f "$dump"
kill -SEGV $first
wait $first 2>/dev/null || true
[ -s "$dump" ] || fail "no crash dump after SIGSEGV"
grep -q 'signal: SIGSEGV' "$dump" || fail "crash dump does not name the signal"
echo "crash dump written"

"$program" & again=$!
wait_for_window $again || fail "the program did not start again after the crash"
kill $again; wait $again 2>/dev/null || true
echo "1 passed, 0 failed"
