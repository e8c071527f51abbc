#!/usr/bin/env bash
# A print saved from the window (a model opened, PREPARE, Save) is first
# written into the data folder as work files: the plain G-code "0.gcode",
# or the print file's text "1.3w" and its encryption into "0.3w". However the process ends in the middle of
# one, no work file is left cut under its own name, and the next start
# removes what the cut-off write left (its temporary, or the crypto
# library's hidden work file of the print file).
#  - plain_gcode: cut off while "0.gcode" is written;
#  - print_text: cut off while "1.3w" is written;
#  - encryption: cut off while "1.3w" is encrypted into "0.3w".
# The moment is the write's first bytes, which the script watches for and
# holds there by stopping the process. The slicing engine stands in with a
# large G-code, whose work files take a while to write.
# $1: the program, $2: the close_window helper, $3: the save road (the
# window driven to open a model, slice it and save the print).
set -euo pipefail
program=$1
close_window=$2
save_road=$3
source "$(dirname "$0")/../app/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

# Layers of short moves, 80 MB, its last line known: a work file that ends
# with it is whole.
gcode="$base/large.gcode"
end_line='M84 ; the end of the print'
python3 - "$gcode" "$end_line" <<'PY'
import sys
with open(sys.argv[1], 'w') as f:
    f.write('; machine = ts1MW0A0\n; total_layers = 2000\nG21 ; set units to millimeters\nG90\nM82\nG28\n')
    size, layer = 0, 0
    moves = [f'G1 X{10 + (i % 40):.1f} Y{10 + i // 10:.1f} E' for i in range(400)]
    while size < 80 << 20:
        layer += 1
        text = ''.join([f'G1 Z{0.2 * layer:.2f} F600\n'] + [m + f'{layer * 10 + i * 0.02:.4f}\n' for i, m in enumerate(moves)])
        f.write(text)
        size += len(text)
    f.write(sys.argv[2] + '\n')
PY
model="$base/cube.stl"
python3 - "$model" <<'PY2'
import sys
corners = [(x, y, z) for x in (0, 20) for y in (0, 20) for z in (0, 20)]
faces = [(0, 2, 1), (1, 2, 3), (4, 5, 6), (5, 7, 6), (0, 1, 4), (1, 5, 4),
         (2, 6, 3), (3, 6, 7), (0, 4, 2), (2, 4, 6), (1, 3, 5), (3, 7, 5)]
with open(sys.argv[1], 'w') as f:
    f.write('solid cube\n')
    for face in faces:
        f.write(' facet normal 0 0 0\n  outer loop\n')
        for i in face:
            f.write('   vertex %g %g %g\n' % corners[i])
        f.write('  endloop\n endfacet\n')
    f.write('endsolid cube\n')
PY2

# Fails when `file` is there but does not end with the G-code's last line.
# The encrypted print file's is unreadable here: the crypto library makes it
# under another name, which the check below looks for after its start.
expect_whole_or_absent() {
  local file=$1 what=$2
  [ -e "$file" ] || return 0
  tail -c 200 "$file" | tr -d '\r' | grep -qxF "$end_line" \
    || fail "$what: a cut $(basename "$file") is left ($(stat -c %s "$file") bytes)"
}

# Waits (up to 60 s after the save was pressed) until `seen` holds, with no
# sleep between the looks: the write is caught at its first bytes.
wait_for_write() {
  local pid=$1 seen=$2 deadline
  while [ ! -e "$home/saving" ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    $seen && return 0
    kill -0 "$pid" 2>/dev/null || return 1
  done
  return 1
}

partial_of() { compgen -G "$data/$1.partial-*" >/dev/null; }
plain_gcode_written() { partial_of 0.gcode || [ -e "$data/0.gcode" ]; }
print_text_written() { partial_of 1.3w || [ -e "$data/1.3w" ]; }
encryption_written() { compgen -G "$data/.0.3w.*" >/dev/null; }

for row in plain_gcode print_text encryption; do
  home=$base/$row
  prepare_folders "$home"
  data="$home/data/DIZazivovarIri/VOZazaro"
  case $row in
    plain_gcode) destination=$base/$row.gcode seen=plain_gcode_written ;;
    print_text) destination=$base/$row.3w seen=print_text_written ;;
    encryption) destination=$base/$row.3w seen=encryption_written ;;
  esac
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash \
    "$save_road" "$model" "$gcode" "$destination" "$home/saving" >"$home/log" 2>&1 & pid=$!
  wait_for_write $pid $seen || fail "$row: the save's write was never seen (the process ended or waited)"
  kill -STOP $pid
  for work in 0.gcode 1.3w; do
    expect_whole_or_absent "$data/$work" "$row, in the middle of the write"
  done
  kill -KILL $pid
  wait $pid 2>/dev/null || true

  # The next start clears what the cut-off run left.
  start_program "$home" & again=$!
  wait_for_window $again || fail "$row: the program did not start again"
  left=$(cd "$data" && compgen -G "*.partial-*" || true; compgen -G ".*.3w.*" || true)
  [ -z "$left" ] || fail "$row: the start after the cut-off save left its temporaries: $left"
  for work in 0.gcode 1.3w; do
    expect_whole_or_absent "$data/$work" "$row, at the next start"
  done
  "$close_window" "$title" || true
  wait_for_end $again 15
  [ ! -e "$destination" ] || fail "$row: the cut-off save wrote its destination"
  echo "$row: cut off in the write, no cut work file; the next start removed what it left"
done
echo "1 passed, 0 failed"
