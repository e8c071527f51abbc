#!/usr/bin/env bash
# A close at any moment of start-up ends the program: the window is asked to
# close (as alt+F4 does) 0.3 s, 1 s and 2 s after it appears, on a first start
# (the privacy notice is up), on one with the consent given and no printer
# chosen yet (the start waits for the first choice) and on a later one
# (consent given, a printer remembered). Each time the process must end and free the single-instance
# lock, so that the next start shows its window.
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT

# Fails the test when the program's window does not come; says whether the
# program still runs (with the windows on the display) or how it ended.
expect_window() {
  local pid=$1 what=$2
  wait_for_window "$pid" && return 0
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: the window did not appear; the program still runs; windows:" \
      "$(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]*"' | sort -u | tr '\n' ' ')"
  fi
  set +e; wait "$pid"; local status=$?; set -e
  fail "$what: the window did not appear; the program ended with status $status"
}

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

failures=0
for kind in first consented remembered; do
  for delay in 0.3 1 2; do
    home=$base/$kind-$delay
    prepare_folders "$home" "$kind"
    start_program "$home" & pid=$!
    expect_window $pid "$kind start"
    sleep "$delay"
    "$close_window" "$title" || fail "$kind start: no window to close after ${delay} s"
    wait_for_end $pid 15
    if [ "$end_status" != 0 ]; then
      if [ "$end_status" = running ]; then
        echo "FAIL: $kind start closed after ${delay} s: the process is still running 15 s later"
      else
        echo "FAIL: $kind start closed after ${delay} s: exit status $end_status"
      fi
      show_program_output "$home"
      failures=$((failures + 1))
    else
      echo "$kind start closed after ${delay} s: the process ended"
    fi
  done
done

# The lock is free again: a new start shows its window.
home=$base/again
prepare_folders "$home" remembered
start_program "$home" & again=$!
wait_for_window $again || fail "the program did not start again"
"$close_window" "$title" || true
wait_for_end $again 15

[ $failures -eq 0 ] || fail "$failures closes left the program running or failing"
echo "1 passed, 0 failed"
