#!/usr/bin/env bash
# A G-code opened from the command line is first copied into the data
# folder (its "0.gcode" work file). Its copy is whole or absent, however the
# program ends in the middle of it:
#  - the window's × during the copy: the program ends and leaves neither a
#    cut "0.gcode" nor a copy's temporary;
#  - the process cut off during the copy (as the close's bounded end, a
#    crash or a kill cuts it): no cut "0.gcode" is left, and the next start
#    removes the copy's temporary.
# The moment is the copy's first bytes in the data folder, which the script
# watches for and holds there by stopping the process.
# $1: the program, $2: the close_window helper.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

# Many layers of short moves, 160 MB: its copy takes a while.
gcode="$base/large.gcode"
python3 - "$gcode" <<'PY'
import sys
with open(sys.argv[1], 'w') as f:
    f.write('; machine = ts1MW0A0\nG21\nG90\nM82\nG28\n')
    size, layer = 0, 0
    moves = [f'G1 X{10 + (i % 40):.1f} Y{10 + i // 10:.1f} E' for i in range(400)]
    while size < 160 << 20:
        layer += 1
        text = ''.join([f'G1 Z{0.2 * layer:.2f} F600\n'] + [m + f'{layer * 10 + i * 0.02:.4f}\n' for i, m in enumerate(moves)])
        f.write(text)
        size += len(text)
PY
source_size=$(stat -c %s "$gcode")

data_of() { echo "$1/data/DIZazivovarIri/VOZazaro"; }

# Waits (up to 60 s) until the copy into "0.gcode" has begun: the work file
# or a temporary of its copy exists. False when the program ended first.
wait_for_copy() {
  local data=$1 pid=$2 deadline=$((SECONDS + 60))
  # No sleep between the looks: the copy is seen at its first bytes.
  while [ $SECONDS -lt $deadline ]; do
    if [ -e "$data/0.gcode" ] || compgen -G "$data/0.gcode.*" >/dev/null; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
  done
  return 1
}

# Fails when the data folder holds a "0.gcode" shorter than the source.
expect_no_cut_work_file() {
  local data=$1 what=$2
  if [ -e "$data/0.gcode" ]; then
    local size
    size=$(stat -c %s "$data/0.gcode")
    [ "$size" -eq "$source_size" ] || fail "$what: a cut 0.gcode is left ($size of $source_size bytes)"
  fi
}

# The ×, as a window manager sends it, once the copy has begun.
home=$base/closed
prepare_folders "$home"
data=$(data_of "$home")
start_program "$home" "$gcode" & pid=$!
wait_for_window $pid || fail "the window did not appear"
wait_for_copy "$data" $pid || fail "the copy into the data folder was never seen"
"$close_window" "$title" || fail "no window to close"
wait_for_end $pid 15
[ "$end_status" = 0 ] || fail "closed during the copy: exit status $end_status"
expect_no_cut_work_file "$data" "closed during the copy"
left=$(compgen -G "$data/*.partial-*" || true)
[ -z "$left" ] || fail "closed during the copy: the copy's temporary is left: $left"
echo "closed during the copy: no cut work file and no temporary left"

# The process cut off in the middle of the copy.
home=$base/cut
prepare_folders "$home"
data=$(data_of "$home")
start_program "$home" "$gcode" & pid=$!
wait_for_window $pid || fail "the window did not appear"
wait_for_copy "$data" $pid || fail "the copy into the data folder was never seen"
kill -STOP $pid
expect_no_cut_work_file "$data" "in the middle of the copy"
kill -KILL $pid
wait $pid 2>/dev/null || true
expect_no_cut_work_file "$data" "cut off during the copy"
# The next start clears what the cut-off run left.
start_program "$home" & again=$!
wait_for_window $again || fail "the program did not start again"
left=$(compgen -G "$data/*.partial-*" || true)
[ -z "$left" ] || fail "the start after a run cut off during the copy left its temporary: $left"
expect_no_cut_work_file "$data" "the start after a run cut off during the copy"
"$close_window" "$title" || true
wait_for_end $again 15
echo "cut off during the copy: no cut work file, and the next start removed the temporary"
echo "1 passed, 0 failed"
