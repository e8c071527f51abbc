#!/usr/bin/env bash
# The close button ends the program within 2 s of the click, however busy the
# window's thread is when the click comes. The program runs on two cores that
# a neighbour keeps busy at the program's own priority, as another program
# the user runs beside it does, and the close button is clicked through the X
# server, as a user clicks it:
# - "prepare": started on a sphere of 1.4 million triangles named on its
#   command line, the repair question answered NO, PREPARE pressed, and the
#   click made at moments spread over the plate's flattening for the engines,
#   the slice and the making of the result's views;
# - "gcode": started on a 100 MB G-code named on its command line, the click
#   made at moments spread over its open, from the window's first frames on;
# - "cube" and "copies": the first seconds after the window shows a file, a
#   20 mm cube or a 210 MB G-code of six prints joined one after the other,
#   named on its command line.
# Each time the process must end by itself with status 0 within 2 s of the
# click (the program's own promise, timed from the click, not from the
# moment the program took it), leave no crash dump and no process behind.
# The flattening of a large plate held the window's thread for seconds: a
# click then waited for it, and the process ended up to 9 s after it. So did
# the first frames' drawing programs, which a software rasteriser builds on
# the window's thread, and a flush of events that holds the user's input
# back while the open switches the window's side: up to 7 s. And the read of
# a large file whole, in one system call, which the process's end waits for:
# 3-9 s after a close taken at once. And, while a large print file is read,
# the drawings of its views made ahead on the window's thread, which the
# close waited for: up to 8 s.
# $1: the program (built with the test hooks, which say where its buttons
# are), $2: the click_at helper.
set -euo pipefail
program=$1
click_at=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
neighbours=()
cleanup() {
  for n in "${neighbours[@]}"; do kill "$n" 2>/dev/null || true; done
  rm -rf "$base"
}
trap cleanup EXIT
export MALLOC_PERTURB_=165

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

model="$base/sphere1400k.stl"
write_sphere_stl "$model"
gcode="$base/large.gcode"
write_large_gcode "$gcode" 100
cube="$base/cube20.stl"
write_cube20_stl "$cube"
copies="$base/six-copies.gcode"
write_large_gcode "$copies" 210 6

# Two of the cores this test may use; the program and the neighbour share
# them.
start_busy_neighbours

# "prepare:S" clicks S seconds after PREPARE, the others S seconds after
# the window appears, started on their file.
moments=${CLOSE_MOMENTS:-prepare:0.05 prepare:0.3 prepare:0.8 prepare:1.5 prepare:2.5 prepare:4 prepare:6 gcode:0.3 gcode:1 gcode:2.5 gcode:5 cube:0.5 cube:1 cube:1.5 cube:2 cube:3 cube:4 copies:0.5 copies:1 copies:1.5 copies:2 copies:2.5 copies:3 copies:3.5 copies:4 copies:4.5}
failures=0
closes=0
for moment in $moments; do
  kind=${moment%%:*} delay=${moment#*:}
  home=$base/$kind-$delay
  prepare_folders "$home"
  case $kind in
    prepare) file=$model ;;
    gcode) file=$gcode ;;
    cube) file=$cube ;;
    copies) file=$copies ;;
    *) fail "unknown moment $moment" ;;
  esac
  VOZ_FRAME_REPORT_PRESS=PREPARE start_pinned "$home" "$file" & pid=$!
  wait_for_point "$home/log" $pid close || fail "the window did not appear"
  close_x=$at_x close_y=$at_y
  if [ "$kind" = prepare ]; then
    wait_for_point "$home/log" $pid no || fail "the repair was not offered"
    "$click_at" "$at_x" "$at_y" || fail "no click on NO"
    wait_for_point "$home/log" $pid prepare || fail "PREPARE did not come"
    "$click_at" "$at_x" "$at_y" || fail "no click on PREPARE"
  fi
  sleep "$delay"
  "$click_at" "$close_x" "$close_y" || fail "no click on the close button"
  # The X server has taken the click: the 2 s run from here.
  clicked_at=$(date +%s%N)
  closes=$((closes + 1))
  wait_for_end $pid 30
  took_ms=$(( ($(date +%s%N) - clicked_at) / 1000000 ))
  dump=$(find "$home/data" -name crash.dmp 2>/dev/null | head -n 1)
  left=$(pgrep -f "$home" || true)
  if [ "$end_status" = running ]; then
    echo "FAIL: closed at $moment: the process is still running 30 s later"
    failures=$((failures + 1))
  elif [ "$end_status" != 0 ] || [ -n "$dump" ]; then
    echo "FAIL: closed at $moment: exit status $end_status${dump:+, crash dump left}"
    if [ -n "$dump" ]; then head -n 12 "$dump"; fi
    show_program_output "$home" | tail -n 20
    failures=$((failures + 1))
  elif [ "$took_ms" -gt 2000 ]; then
    echo "FAIL: closed at $moment: the process ended $took_ms ms after the click"
    # When the program took the click and how its end went.
    grep -E "EXIT APP|close|Closing" "$home/log" | tail -n 8 || true
    failures=$((failures + 1))
  elif [ -n "$left" ]; then
    echo "FAIL: closed at $moment: processes left behind: $left"
    failures=$((failures + 1))
  else
    echo "closed at $moment: the process ended $took_ms ms after the click"
  fi
done

[ $failures -eq 0 ] || fail "$failures of $closes closes of a busy window failed"
echo "1 passed, 0 failed"
