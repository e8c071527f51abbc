#!/usr/bin/env bash
# A start made while the closed program is still ending is not lost:
#  - the window's × is taken, and the closing program is held in the middle
#    of its end (it stops itself, a test hook, once it has let a new start
#    in); a new start with a model then shows its window;
#  - a second start while one runs still ends with 1 at once, also when
#    nobody reads its output any more (a write to a pipe whose reader has
#    gone must not kill it without a word).
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -CONT $first 2>/dev/null; rm -rf "$base"' EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

# Whether the window of process $1 is mapped (a closed window is hidden
# before the process ends, and keeps its title meanwhile).
window_viewable() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}'); do
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $1\$" || continue
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}

# Waits up to 30 s for the window of process $1 to be mapped.
wait_for_own_window() {
  for _ in $(seq 1 300); do
    window_viewable "$1" && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

cube="$base/cube20.stl"
write_cube20_stl "$cube"

# The closing program, held while it ends.
home=$base/closing
prepare_folders "$home"
(export VOZ_HOLD_AT_CLOSE_BEGIN=1; start_program "$home") & first=$!
wait_for_own_window $first || fail "the window did not appear"
"$close_window" "$title" || fail "no window to close"
stopped() { [ "$(awk '{print $3}' "/proc/$first/stat" 2>/dev/null)" = T ]; }
for _ in $(seq 1 3000); do
  stopped && break
  kill -0 $first 2>/dev/null || break
  sleep 0.01
done
stopped || fail "the program did not stop where its close lets a new start in"
grep -qF "a new start of the program is let in" "$home/log" \
  || fail "the closing program never let a new start in while it ended"
echo "the closing program is held in the middle of its end"

# A new start, with a model, as the user makes it.
second_home=$base/new
prepare_folders "$second_home"
start_program "$second_home" "$cube" & second=$!
if ! wait_for_own_window $second; then
  set +e; kill -0 $second 2>/dev/null && kill $second; wait $second; status=$?; set -e
  home=$second_home
  fail "the start made while the closed program was still ending showed no window (status $status)"
fi
echo "the start made while the closed program was still ending showed its window"

# The closed program ends as it would have.
kill -CONT $first
wait_for_end $first 15
[ "$end_status" = 0 ] || fail "the closed program ended with status $end_status"
first=

# A second start while one runs ends with 1, its output read by nobody.
set +e
status=$(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$second_home/data \
  XDG_CONFIG_HOME=$second_home/config python3 -c '
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
run = subprocess.run([sys.argv[1]], stdout=write, stderr=write, timeout=20)
print(run.returncode)' "$program")
set -e
[ "$status" = 1 ] || fail "a second start whose output nobody reads ended with $status, expected 1 (-13: killed by SIGPIPE)"
echo "a second start whose output nobody reads ended with 1"

"$close_window" "$title" || true
wait_for_end $second 15
echo "1 passed, 0 failed"
