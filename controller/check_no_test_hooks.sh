#!/usr/bin/env bash
# check_no_test_hooks.sh FILE...
#   Fails, naming file and hook, when a built file (program, library, object
#   or archive) holds a name of the test hooks.
# check_no_test_hooks.sh --expect-all FILE...
#   Fails unless the files hold every one of those names: a test build does,
#   which shows that the names below are the ones the code uses.
#
# The hooks let any path stand in for a USB printer, shorten the protocol's
# waits, replace printer replies and the engine's arguments with files
# from the working folder and the slicer program with another, make the
# program report its drawn frames and press PREPARE for the benchmarks,
# shorten the VRML reader's time limit and hold a VRML read as its reader
# starts; a program a user runs must have none of them.
# Their names appear as plain text (C strings) or as UTF-16 text (Qt string
# literals), and both are sought.
set -euo pipefail

# The names the code under RERUZ_TEST_HOOKS reads (controller/, the slicing
# engine), the program's frame report (app/testhooks/) and the mesh-tools
# library's VRML reader time limit and hold: keep in step.
HOOK_NAMES=(RERUZ_TEST_SERIAL_PORTS RERUZ_TIMING_SCALE querya.txt paraparapara.txt VURSLIC_SLICER_PROGRAM
            VOZ_FRAME_REPORT VEZADAV_VRML_TIME_LIMIT_MS VEZADAV_VRML_HOLD_AFTER_START)

expect_all=0
if [ "${1:-}" = --expect-all ]; then
  expect_all=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--expect-all] FILE..." >&2
  exit 2
fi

# A name as the bytes of its UTF-16LE text, as a Perl-style pattern.
utf16_pattern() {
  printf '%s' "$1" | od -An -v -tx1 | tr -d '\n' | sed 's/ \([0-9a-f][0-9a-f]\)/\\x\1\\x00/g'
}

holds() {
  LC_ALL=C grep -aqF -- "$1" "$2" || LC_ALL=C grep -aqP -- "$(utf16_pattern "$1")" "$2"
}

status=0
for name in "${HOOK_NAMES[@]}"; do
  seen=0
  for file in "$@"; do
    if [ ! -f "$file" ]; then
      echo "check_no_test_hooks: no file $file" >&2
      exit 2
    fi
    if holds "$name" "$file"; then
      seen=1
      [ "$expect_all" = 1 ] || { echo "$file: holds the test hook \"$name\"" >&2; status=1; }
    fi
  done
  if [ "$expect_all" = 1 ] && [ "$seen" = 0 ]; then
    echo "check_no_test_hooks: no file holds the test hook \"$name\"" >&2
    status=1
  fi
done
exit "$status"
