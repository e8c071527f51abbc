#!/usr/bin/env bash
# A close while a large G-code opens ends the program at once and cleanly:
# the program is started on a 48 MB G-code named on its command line, and
# its window is asked to close (as alt+F4 does) at moments spread over the
# read, the parse and the toolpath build, each moment twice, with freed
# memory filled (MALLOC_PERTURB_) so that a read of it shows. Each time the
# process must end by itself with status 0 within 2 s of the close, leave
# no crash dump and no process behind, and build no toolpaths after the
# close (the log's "layers" line comes after "EXIT APP" only when the
# parse and build went on over the released parser).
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

gcode="$base/large.gcode"
write_large_gcode "$gcode" 48

# Whether the log shows toolpaths built after the program took the close.
built_after_close() {
  local log=$1 close_line built_line
  close_line=$(grep -nF "EXIT APP" "$log" | head -n 1 | cut -d: -f1)
  [ -n "$close_line" ] || return 1
  built_line=$(grep -nF "loadGCodes_multi ] : layers" "$log" | tail -n 1 | cut -d: -f1)
  [ -n "$built_line" ] && [ "$built_line" -gt "$close_line" ]
}

moments=${CLOSE_MOMENTS:-0.3 1 2 3.5 5}
# The user's 2 s, for this build.
close_bound_ms=$(test_bound_ms 2000)
failures=0
closes=0
for round in 1 2; do
  for delay in $moments; do
    home=$base/$round-$delay
    prepare_folders "$home"
    start_program "$home" "$gcode" & pid=$!
    wait_for_window $pid || fail "the window did not appear"
    sleep "$delay"
    "$close_window" "$title" || echo "no window to close after $delay s"
    # The 2 s run from the request, as the user counts them: a window
    # busy with other work must still take it in time.
    asked_at=$(date +%s%N)
    closes=$((closes + 1))
    wait_for_end $pid 30
    took_ms=$(( ($(date +%s%N) - asked_at) / 1000000 ))
    dump=$(find "$home/data" -name crash.dmp 2>/dev/null | head -n 1)
    left=$(pgrep -f "$home" || true)
    if [ "$end_status" = running ]; then
      echo "FAIL: closed after $delay s: the process is still running 30 s later"
      failures=$((failures + 1))
    elif [ "$end_status" != 0 ] || [ -n "$dump" ]; then
      echo "FAIL: closed after $delay s: exit status $end_status${dump:+, crash dump left}"
      if [ -n "$dump" ]; then head -n 12 "$dump"; fi
      show_program_output "$home" | tail -n 20
      failures=$((failures + 1))
    elif [ "$took_ms" -gt "$close_bound_ms" ]; then
      echo "FAIL: closed after $delay s: the process ended $took_ms ms after the close"
      failures=$((failures + 1))
    elif built_after_close "$home/log"; then
      echo "FAIL: closed after $delay s: toolpaths were built after the close"
      failures=$((failures + 1))
    elif [ -n "$left" ]; then
      echo "FAIL: closed after $delay s: processes left behind: $left"
      failures=$((failures + 1))
    else
      echo "closed after $delay s: the process ended $took_ms ms after the close"
    fi
  done
done

[ $failures -eq 0 ] || fail "$failures of $closes closes during the G-code's opening failed"
echo "1 passed, 0 failed"
