#!/usr/bin/env bash
# A close at any moment of a large model's opening ends the program cleanly
# and soon: the program is started on a sphere of 1.4 million triangles
# named on the command line, and its window is asked to close (as alt+F4
# does) at moments spread over the read and the mesh check that follows it,
# each moment twice. The read and the check last a fraction of a second on
# a fast machine: those closes are timed from the lines the workers write
# to the log as they start ("fileAnalyze" for the read, "LoadDataThread() s"
# for the check). Each time the process must end by itself with status 0,
# within 2 s of the close, and leave no crash dump (freed memory is filled
# with MALLOC_PERTURB_, so that a read of it shows). A close during the read
# stops the read at its next look at the stop flag, and the open goes no
# further: the mesh check never begins after the close (the close used to
# wait for the read and let the open run on through the check, 1 to 2.2 s on
# a busy machine).
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
export MALLOC_PERTURB_=165

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

# A closed sphere of 1.4 million triangles, 70 MB of binary STL.
model="$base/sphere1400k.stl"
write_sphere_stl "$model"

# Waits until the log of the program `pid` has the line `text`.
wait_for_log() {
  local log=$1 pid=$2 text=$3
  for _ in $(seq 1 3000); do
    grep -qF "$text" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}

# Whether the log of a closed program shows the mesh check beginning after the
# program took the close ("EXIT APP" is written as the close begins to stop
# the workers).
check_began_after_close() {
  local log=$1 close_line check_line
  close_line=$(grep -nF "EXIT APP" "$log" | head -n 1 | cut -d: -f1)
  check_line=$(grep -nF "LoadDataThread() s" "$log" | head -n 1 | cut -d: -f1)
  [ -n "$check_line" ] && { [ -z "$close_line" ] || [ "$check_line" -gt "$close_line" ]; }
}

# "window:S" closes S seconds after the window appears, "read:S" S seconds
# after the model's read starts, "check:S" S seconds after the mesh check
# starts.
moments=${CLOSE_MOMENTS:-window:0.3 window:0.6 window:1 read:0 read:0.05 check:0 check:0.03 check:0.06 check:0.1 check:0.2 window:3}
# The user's 2 s, for this build.
close_bound_ms=$(test_bound_ms 2000)
failures=0
closes=0
for round in 1 2; do
  for moment in $moments; do
    from=${moment%%:*} delay=${moment#*:}
    home=$base/$round-$from-$delay
    prepare_folders "$home"
    start_program "$home" "$model" & pid=$!
    wait_for_window $pid || fail "the window did not appear"
    if [ "$from" = check ] && ! wait_for_log "$home/log" $pid "LoadDataThread() s"; then
      fail "the mesh check did not start"
    fi
    if [ "$from" = read ] && ! wait_for_log "$home/log" $pid "fileAnalyze"; then
      fail "the read did not start"
    fi
    sleep "$delay"
    "$close_window" "$title" || echo "no window to close at $moment"
    # The 2 s run from the request, as the user counts them: a window
    # busy with other work must still take it in time.
    asked_at=$(date +%s%N)
    closes=$((closes + 1))
    wait_for_end $pid 30
    took_ms=$(( ($(date +%s%N) - asked_at) / 1000000 ))
    dump=$(find "$home/data" -name crash.dmp 2>/dev/null | head -n 1)
    if [ "$end_status" = running ]; then
      echo "FAIL: closed at $moment: the process is still running 30 s later"
      failures=$((failures + 1))
    elif [ "$end_status" != 0 ] || [ -n "$dump" ]; then
      echo "FAIL: closed at $moment: exit status $end_status${dump:+, crash dump left}"
      if [ -n "$dump" ]; then head -n 12 "$dump"; fi
      failures=$((failures + 1))
    elif [ "$took_ms" -gt "$close_bound_ms" ]; then
      echo "FAIL: closed at $moment: the process ended $took_ms ms after the close"
      failures=$((failures + 1))
    elif [ "$from" = read ] && check_began_after_close "$home/log"; then
      echo "FAIL: closed at $moment: the open went on to the mesh check"
      failures=$((failures + 1))
    elif [ "$from" = read ] && grep -qF "LoadDataThread() s" "$home/log"; then
      # A fast machine can finish the read before the close arrives: that
      # close fell in the mesh check, which may have begun.
      echo "closed at $moment, after the read had ended: the process ended $took_ms ms after the close"
    else
      echo "closed at $moment: the process ended $took_ms ms after the close"
    fi
  done
done

[ $failures -eq 0 ] || fail "$failures of $closes closes during the opening failed"
echo "1 passed, 0 failed"
