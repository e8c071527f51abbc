# Shared by the scripts that start the real program and watch its window on
# the test's X display. Sourced; the caller sets `program`.

title='VOZazaro V2.1.2(2V15777)'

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
# consent and a printer, so the start asks nothing.
prepare_folders() {
  local home=$1 kind=${2:-remembered}
  mkdir -p "$home/data" "$home/config"
  if [ "$kind" = remembered ]; then
    mkdir -p "$home/config/VOZazaro" "$home/config/VAZoreveDevor"
    printf '[General]\nFeedBack=true\nOfflinePrinter=Mini W C\n' >"$home/config/VOZazaro/dizazevozu.conf"
    printf '[General]\nFeedBack=true\n' >"$home/config/VAZoreveDevor/dizazevozu.conf"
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
