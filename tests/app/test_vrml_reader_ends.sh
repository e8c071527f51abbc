#!/usr/bin/env bash
# The VRML reader program never outlives its use. The real program is
# started on a scene named on its command line:
#  - a box and an Inline naming /dev/zero (81 bytes), /dev/urandom or a
#    FIFO: the reader read the device for ever at 100 % of a core; now it
#    turns the scene away at once, and the program shows the damaged-file
#    notice;
#  - a scene within every limit that keeps the reader busy for many
#    seconds: closing the window with its × while the reader runs ends the
#    program at once, with status 0, and the reader with it (the close
#    waited for the reader before, and the window froze); so also with the
#    × clicked the moment the reader has started, before the run has looked
#    at anything (the test hook holds the run there until the run sees the
#    close's stop: a stop it cannot see leaves it held); killing the
#    program ends the reader too (it kept running, handed to init); and
#    the reader's time limit (shortened through the test hook) ends it
#    while the program goes on.
# Each wait has a time limit: the test fails rather than hangs.
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$base"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

# The reader programs reading a scene in the folder $1.
readers_in() {
  pgrep -c -f -- "VEZAdav_64_vrmlread $1/" || true
}

# Waits up to $2 seconds until a reader reads in the folder $1.
wait_for_reader() {
  for _ in $(seq 1 $(($2 * 10))); do
    [ "$(readers_in "$1")" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds until no reader reads in the folder $1.
wait_for_no_reader() {
  for _ in $(seq 1 $(($2 * 10))); do
    [ "$(readers_in "$1")" -eq 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for the program $1 to show its notice dialog (the
# 420 x 205 page of the damaged-file notice).
wait_for_notice() {
  for _ in $(seq 1 $(($2 * 10))); do
    xwininfo -root -tree 2>/dev/null | grep -F '"VOZazaro": ("VOZazaro" "VOZazaro")' | grep -q ' 420x205+' && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A fresh folder for one case, holding the scene $1 with the text on stdin.
scene_folder() {
  local folder=$base/$1
  mkdir -p "$folder"
  cat >"$folder/$1.wrl"
  echo "$folder"
}

# Scenes whose Inline names no regular file.
for target in /dev/zero /dev/urandom fifo; do
  name=inline-$(basename "$target")
  folder=$(printf '#VRML V2.0 utf8\nShape { geometry Box { size 2 2 2 } }\nInline { url "%s" }\n' "$target" |
           scene_folder "$name")
  [ "$target" = fifo ] && mkfifo "$folder/fifo"
  [ "$target" = /dev/zero ] && [ "$(stat -c %s "$folder/$name.wrl")" = 81 ]
  home=$base/home-$name
  prepare_folders "$home"
  start_program "$home" "$folder/$name.wrl" & pid=$!
  wait_for_window $pid || fail "$name: the window did not appear"
  wait_for_notice $pid 30 || fail "$name: no notice within 30 s (readers running: $(readers_in "$folder"))"
  [ "$(readers_in "$folder")" = 0 ] || fail "$name: a reader still runs after the notice"
  kill $pid
  wait_for_end $pid 30
  pid=
  echo "$name: the reader ended at once"
done

# A scene that keeps the reader busy: 2^23 transforms to visit.
busy_scene() {
  python3 - <<'PY'
text = "#VRML V2.0 utf8\nDEF N0 Transform { rotation 0 1 0 0.1 }\n"
for i in range(1, 22):
    text += f"DEF N{i} Transform {{ rotation 1 0 0 0.1 scale 1 1.01 1 children [ USE N{i-1} USE N{i-1} ] }}\n"
print(text, end="")
PY
}

# The window closed with its × while the reader runs.
folder=$(busy_scene | scene_folder close)
home=$base/home-close
prepare_folders "$home"
start_program "$home" "$folder/close.wrl" & pid=$!
wait_for_window $pid || fail "close: the window did not appear"
wait_for_reader "$folder" 30 || fail "close: the reader did not start"
"$close_window" "$title" || fail "close: no window to close"
wait_for_end $pid 5
pid=
[ "$end_status" = 0 ] || fail "close: the program did not end within 5 s of the close (status $end_status)"
wait_for_no_reader "$folder" 5 || fail "close: the reader still runs after the program ended"
echo "close: the program and the reader ended"

# The window closed with its × the moment the reader has started.
folder=$(busy_scene | scene_folder held)
home=$base/home-held
prepare_folders "$home"
VEZADAV_VRML_HOLD_AFTER_START=$folder/hold start_program "$home" "$folder/held.wrl" & pid=$!
wait_for_window $pid || fail "held: the window did not appear"
for _ in $(seq 1 300); do
  [ "$(cat "$folder/hold" 2>/dev/null)" = held ] && break
  sleep 0.1
done
[ "$(cat "$folder/hold" 2>/dev/null)" = held ] || fail "held: the run was not held as its reader started"
"$close_window" "$title" || fail "held: no window to close"
wait_for_end $pid 5
pid=
[ "$end_status" = 0 ] || fail "held: the program did not end within 5 s of the close (status $end_status)"
[ "$(cat "$folder/hold")" = cancelled ] || fail "held: the run never saw the close's stop ($(cat "$folder/hold"))"
wait_for_no_reader "$folder" 5 || fail "held: the reader still runs after the program ended"
echo "held: the run saw the close, the program and the reader ended"

# The program killed while the reader runs.
folder=$(busy_scene | scene_folder kill)
home=$base/home-kill
prepare_folders "$home"
start_program "$home" "$folder/kill.wrl" & pid=$!
wait_for_window $pid || fail "kill: the window did not appear"
wait_for_reader "$folder" 30 || fail "kill: the reader did not start"
kill -9 $pid
wait_for_end $pid 5
pid=
wait_for_no_reader "$folder" 5 || fail "kill: the reader still runs 5 s after the program was killed"
echo "kill: the reader died with the program"

# The reader's time limit, shortened to 1.5 s.
folder=$(busy_scene | scene_folder slow)
home=$base/home-slow
prepare_folders "$home"
VEZADAV_VRML_TIME_LIMIT_MS=1500 start_program "$home" "$folder/slow.wrl" & pid=$!
wait_for_window $pid || fail "time limit: the window did not appear"
wait_for_reader "$folder" 30 || fail "time limit: the reader did not start"
# Left alone, the reader would go on for many seconds more.
wait_for_no_reader "$folder" 5 || fail "time limit: the reader still runs 5 s after it started"
kill -0 $pid 2>/dev/null || fail "time limit: the program ended"
kill $pid
wait_for_end $pid 30
pid=
echo "time limit: the reader ended, the program went on"
echo "1 passed, 0 failed"
