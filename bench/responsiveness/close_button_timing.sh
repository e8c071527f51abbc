#!/usr/bin/env bash
# How soon the program ends after its close button is clicked in the first
# seconds after its window shows a file, on two cores that two spinning
# threads at the program's own priority keep busy, and whether a new start
# made just after that click opens.
#
# Run it on a display of its own, inside a network namespace of its own:
#   unshare -n -- bash -c 'ip link set lo up && tests/run_isolated.sh x11:1600x1000x24 \
#     bench/responsiveness/close_button_timing.sh build/bin/VOZazaro build/tests/click_at MODE FILE RUNS'
# MODE: "close": each run clicks the close button 0.5-4 s after the window
#       appears and prints the time from the click to the process's end;
#       "start": the same, and 0.1-1 s after the click a new start is made,
#       which either opens its window or ends at once.
# FILE: "cube" (a 20 mm cube) or "copies" (a 210 MB G-code, six prints
#       joined), named on the program's command line.
# CORES: the two cores (default: the first two this shell may use).
# The program needs the test hooks (VOZ_FRAME_REPORT says where its close
# button is).
set -euo pipefail
program=$1
click_at=$2
mode=${3:-close}
kind=${4:-cube}
runs=${5:-14}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/app/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
neighbours=()
cleanup() {
  for n in "${neighbours[@]}"; do kill "$n" 2>/dev/null || true; done
  rm -rf "$base"
}
trap cleanup EXIT

case $kind in
  cube) file=$base/cube20.stl; write_cube20_stl "$file" ;;
  copies) file=$base/six-copies.gcode; write_large_gcode "$file" 210 6 ;;
  *) echo "unknown file kind $kind"; exit 2 ;;
esac

start_busy_neighbours "${CORES:-}"

opened=0
lost=0
for run in $(seq 1 "$runs"); do
  # Spread over 0.5-4 s, and the new start over 0.1-1 s.
  delay=$(awk -v i="$run" -v n="$runs" 'BEGIN { printf "%.2f", 0.5 + 3.5 * (i - 1) / (n > 1 ? n - 1 : 1) }')
  after=$(awk -v i="$run" -v n="$runs" 'BEGIN { printf "%.2f", 0.1 + 0.9 * (i - 1) / (n > 1 ? n - 1 : 1) }')
  home=$base/run-$run
  prepare_folders "$home"
  start_pinned "$home" "$file" & pid=$!
  wait_for_point "$home/log" $pid close || { echo "run $run: the window did not appear"; continue; }
  sleep "$delay"
  "$click_at" "$at_x" "$at_y"
  clicked_at=$(date +%s%N)
  if [ "$mode" = start ]; then
    sleep "$after"
    second=$base/run-$run-new
    prepare_folders "$second"
    start_pinned "$second" "$file" & new=$!
  fi
  wait_for_end $pid 30
  took_ms=$(( ($(date +%s%N) - clicked_at) / 1000000 ))
  own=$(grep -o 'EXIT APP [0-9]* ms after the request' "$home/log" | head -n 1 || true)
  line="run $run: clicked ${delay} s after the window, ended $took_ms ms after the click (status $end_status${own:+; $own})"
  if [ "$mode" = start ]; then
    if wait_for_point "$second/log" $new close; then
      opened=$((opened + 1))
      line+="; the start ${after} s after the click opened"
      "$click_at" "$at_x" "$at_y"
      wait_for_end $new 30
    else
      set +e; wait $new; status=$?; set -e
      lost=$((lost + 1))
      line+="; the start ${after} s after the click ended with status $status"
    fi
  fi
  echo "$line"
  # How a slow end went, as the program tells it.
  if [ "$took_ms" -gt 2000 ]; then
    grep -E 'EXIT APP|did not end|The close|close button|only draws|worker' "$home/log" | sed 's/^/    /' | tail -n 12
  fi
done
[ "$mode" = start ] && echo "starts made after the click: $opened opened, $lost did not"
exit 0
