# Shared by the scripts that start the real program and watch its window on
# the test's X display. Sourced; the caller sets `program`.

title='VOZazaro V2.1.2(2V15777)'

# A test's bound in ms on how soon something happens, for the program of this
# run: a sanitizer's build runs it several times slower, and its mode sets
# VOZ_TEST_BOUND_SCALE (build.sh sanitize); every other run keeps the bound.
test_bound_ms() {
  awk -v ms="$1" -v scale="${VOZ_TEST_BOUND_SCALE:-1}" 'BEGIN { printf "%d", ms * scale }'
}

window_count() {
  xwininfo -root -tree 2>/dev/null | grep -cF "\"$title\"" || true
}

# Waits up to 30 s for the window of the program `pid`; false when the
# program ended first or no window came.
wait_for_window() {
  for _ in $(seq 1 300); do
    [ "$(window_count)" -ge 1 ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts the program with the data and config folders under `home`, its
# output in home/log, in a network namespace of its own: its printer
# discovery reaches nothing outside. The namespace's process is the program
# itself. Further arguments go to the program.
start_program() {
  local home=$1; shift
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config exec \
    unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash "$program" "$@" >"$home/log" 2>&1
}

# Fresh data and config folders under `home`; "remembered" stores the
# consent and a printer, so the start asks nothing; "consented" stores the
# consent only, so the start waits for a first printer to be chosen.
prepare_folders() {
  local home=$1 kind=${2:-remembered}
  mkdir -p "$home/data" "$home/config"
  if [ "$kind" = remembered ] || [ "$kind" = consented ]; then
    mkdir -p "$home/config/VOZazaro" "$home/config/VAZoreveDevor"
    printf '[General]\nFeedBack=true\n' >"$home/config/VOZazaro/dizazevozu.conf"
    printf '[General]\nFeedBack=true\n' >"$home/config/VAZoreveDevor/dizazevozu.conf"
  fi
  if [ "$kind" = remembered ]; then
    printf 'OfflinePrinter=Vorevoz mini w+\n' >>"$home/config/VOZazaro/dizazevozu.conf"
  fi
}

# The program's output and crash dump go with the test's folder: a failure
# prints them.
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

# Waits up to `seconds` for the program `pid` to end, looking every 10 ms, so
# that the moment it returns is the moment of the end. Sets end_status to its
# exit status, or to "running" when it was still running and had to be killed.
wait_for_end() {
  local pid=$1 seconds=$2
  for _ in $(seq 1 $((seconds * 100))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      set +e; wait "$pid"; end_status=$?; set -e
      return 0
    fi
    sleep 0.01
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  end_status=running
}

# Writes a closed sphere of 2 x 1000 x 699 triangles, 70 MB of binary STL,
# to `path`; the mesh check of an open finds it damaged and offers a repair.
write_sphere_stl() {
  python3 - "$1" <<'PY'
import itertools, math, struct, sys
rings, segments, r = 700, 1000, 40.0
# Each corner packed once; a facet is its corners' bytes joined, which keeps
# the writing of 70 MB to a second on a loaded machine.
point = struct.Struct('<3f')
around = [(math.cos(2 * math.pi * j / segments), math.sin(2 * math.pi * j / segments)) for j in range(segments)]
rows = []
for i in range(rings + 1):
    t = math.pi * i / rings
    z, s = r * math.cos(t) + r, r * math.sin(t)
    rows.append([point.pack(s * c, s * d, z) for c, d in around])
normal, attribute = itertools.repeat(bytes(12)), itertools.repeat(bytes(2))
with open(sys.argv[1], 'wb') as f:
    f.write(b'sphere'.ljust(80, b' ') + struct.pack('<I', 2 * segments * (rings - 1)))
    for i in range(rings):
        a, b = rows[i], rows[i + 1]
        ak, bk = a[1:] + a[:1], b[1:] + b[:1]
        # The pole rings have one triangle per segment, the others two.
        upper = zip(normal, a, ak, b, attribute) if i > 0 else None
        lower = zip(normal, ak, bk, b, attribute) if i < rings - 1 else None
        facets = itertools.chain.from_iterable(zip(upper, lower)) if upper and lower else upper or lower
        f.write(b''.join(itertools.chain.from_iterable(facets)))
PY
}

# Writes a G-code of many layers of short moves, as a slicer writes them, of
# `megabytes` MB to `path`; with `copies`, that many such prints one after
# the other, as a user makes one by joining copies of a file (the height goes
# back to the first layer at each).
write_large_gcode() {
  python3 - "$1" "$2" "${3:-1}" <<'PY'
import sys
path, megabytes, copies = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
parts, size, layer = [], 0, 0
moves = [f'G1 X{10 + (i % 40):.1f} Y{10 + i // 10:.1f} E' for i in range(400)]
while size < (megabytes << 20) // copies:
    layer += 1
    block = [f'G1 Z{0.2 * layer:.2f} F600\n'] + [m + f'{layer * 10 + i * 0.02:.4f}\n' for i, m in enumerate(moves)]
    text = ''.join(block)
    parts.append(text)
    size += len(text)
one = ''.join(parts)
with open(path, 'w') as f:
    f.write('; machine = ts1MW0A0\nG21\nG90\nM82\nG28\n')
    for _ in range(copies):
        f.write(one)
PY
}

# Writes a closed 20 mm cube, 12 triangles of binary STL, to `path`.
write_cube20_stl() {
  python3 - "$1" <<'PY'
import struct, sys
p = [(0,0,0),(20,0,0),(20,20,0),(0,20,0),(0,0,20),(20,0,20),(20,20,20),(0,20,20)]
quads = [(0,3,2,1),(4,5,6,7),(0,1,5,4),(1,2,6,5),(2,3,7,6),(3,0,4,7)]
tris = [t for a,b,c,d in quads for t in ((a,b,c),(a,c,d))]
with open(sys.argv[1], 'wb') as f:
    f.write(b' ' * 80 + struct.pack('<I', len(tris)))
    for t in tris:
        f.write(struct.pack('<3f', 0, 0, 0))
        for i in t:
            f.write(struct.pack('<3f', *p[i]))
        f.write(b'\0\0')
PY
}

# Two spinning threads at the program's own priority on `cores` (default:
# the first two cores this shell may use), as a busy program beside it; sets
# `cores` and adds the spinners to the caller's `neighbours`, which the
# caller kills.
start_busy_neighbours() {
  cores=${1:-$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')}
  for _ in 1 2; do
    taskset -c "$cores" bash -c 'while :; do :; done' &
    neighbours+=($!)
  done
}

# Starts the program as start_program does, pinned to `cores`, reporting
# where its buttons are (the test hooks' VOZ_FRAME_REPORT).
start_pinned() {
  local home=$1; shift
  (
    taskset -pc "$cores" $BASHPID >/dev/null
    export VOZ_FRAME_REPORT=1
    start_program "$home" "$@"
  )
}

# Waits up to `seconds` (default 120) for the program's report
# "voz-frame: WHAT X Y" in its log and sets at_x and at_y to the point it
# names; false when the process ended first.
wait_for_point() {
  local log=$1 pid=$2 what=$3 seconds=${4:-120} line
  for _ in $(seq 1 $((seconds * 100))); do
    line=$(grep -m 1 "^voz-frame: $what " "$log" 2>/dev/null || true)
    if [ -n "$line" ]; then
      read -r _ _ at_x at_y <<<"$line"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}
