#!/usr/bin/env bash
# A close at any moment of start-up ends the program: the window is asked to
# close (as alt+F4 does) 0.3 s, 1 s and 2 s after it appears, on a first start
# (the privacy notice is up) and on a later one (consent given, a printer
# remembered). Each time the process must end and free the single-instance
# lock, so that the next start shows its window.
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
title='VOZazaro V2.1.2(2V15777)'
ulimit -c 0
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT

# The program's output and crash dump go with the test's folder: a failure
# prints them first.
show_program_output() {
  local home=$1
  echo "--- program output ($home/log):"
  cat "$home/log" 2>/dev/null || echo "(none)"
  local dump=$home/data/DIZazivovarIri/VOZazaro/crash.dmp
  if [ -f "$dump" ]; then
    echo "--- crash dump:"
    cat "$dump"
  fi
  echo "---"
}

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

# The program runs in a network namespace of its own: its printer discovery
# reaches nothing outside. The namespace's process is the program itself.
start_program() {
  local home=$1
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config exec \
    unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash "$program" >"$home/log" 2>&1
}

window_count() {
  xwininfo -root -tree 2>/dev/null | grep -cF "\"$title\"" || true
}

wait_for_window() {
  for _ in $(seq 1 300); do
    [ "$(window_count)" -ge 1 ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Fresh data and config folders; with "remembered" consent and a printer are
# already stored.
prepare_folders() {
  local home=$1 kind=$2
  mkdir -p "$home/data" "$home/config"
  if [ "$kind" = remembered ]; then
    mkdir -p "$home/config/VOZazaro" "$home/config/VAZoreveDevor"
    printf '[General]\nFeedBack=true\nOfflinePrinter=Mini W C\n' >"$home/config/VOZazaro/dizazevozu.conf"
    printf '[General]\nFeedBack=true\n' >"$home/config/VAZoreveDevor/dizazevozu.conf"
  fi
}

failures=0
for kind in first remembered; do
  for delay in 0.3 1 2; do
    home=$base/$kind-$delay
    prepare_folders "$home" "$kind"
    start_program "$home" & pid=$!
    expect_window $pid "$kind start"
    sleep "$delay"
    "$close_window" "$title" || fail "$kind start: no window to close after ${delay} s"
    ended=no
    for _ in $(seq 1 150); do
      kill -0 $pid 2>/dev/null || { ended=yes; break; }
      sleep 0.1
    done
    if [ $ended = no ]; then
      echo "FAIL: $kind start closed after ${delay} s: the process is still running 15 s later"
      kill -9 $pid 2>/dev/null || true
      show_program_output "$home"
      failures=$((failures + 1))
    else
      set +e; wait $pid; status=$?; set -e
      if [ $status -ne 0 ]; then
        echo "FAIL: $kind start closed after ${delay} s: exit status $status"
        show_program_output "$home"
        failures=$((failures + 1))
      else
        echo "$kind start closed after ${delay} s: the process ended"
      fi
    fi
    wait $pid 2>/dev/null || true
  done
done

# The lock is free again: a new start shows its window.
home=$base/again
prepare_folders "$home" remembered
start_program "$home" & again=$!
wait_for_window $again || fail "the program did not start again"
"$close_window" "$title" || true
for _ in $(seq 1 150); do kill -0 $again 2>/dev/null || break; sleep 0.1; done
kill -9 $again 2>/dev/null || true
wait $again 2>/dev/null || true

[ $failures -eq 0 ] || fail "$failures closes left the program running or failing"
echo "1 passed, 0 failed"
