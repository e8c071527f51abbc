#!/usr/bin/env bash
# Runs a command on an X server of its own, which no other test can take.
#
# Servers started side by side must never share a display number. Xvfb finds
# a free number by binding its abstract socket, but abstract sockets belong
# to a network namespace: a server started in another namespace (every test
# run, and the tests that give the program a namespace of its own) binds the
# same number and replaces the first server's socket file, and a client that
# connects through that file, as a program in a nested namespace must, finds
# no server ("could not connect to display" and an abort). So the number is
# claimed here with a lock file every test sees, and Xvfb gets it explicitly;
# -displayfd then says when the server accepts clients. The server ends with
# the command.
# $1: the screen, WIDTHxHEIGHTxDEPTH[:DPI] ("" for 1920x1080x24), then the command.
set -euo pipefail
screen=${1:-1920x1080x24}; shift
geometry=${screen%%:*}
server_args=(-screen 0 "$geometry" -nolisten tcp -noreset)
[ "$screen" != "$geometry" ] && server_args+=(-dpi "${screen#*:}")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display some live server holds, in any namespace.
display_taken() {
  local lock=/tmp/.X$1-lock pid
  [ -e "$lock" ] || return 1
  pid=$(tr -dc '0-9' <"$lock" 2>/dev/null || true)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

# Starts Xvfb on display $1; true once it accepts clients.
start_server() {
  rm -f "$work/displayfd"
  mkfifo "$work/displayfd"
  Xvfb ":$1" -displayfd 3 "${server_args[@]}" 3>"$work/displayfd" {claim}>&- >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local ready=
  read -r -t 60 ready <"$work/displayfd" || true
  if [ "$ready" = "$1" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    return 0
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  return 1
}

# Numbers from 200 on stay clear of the servers `xvfb-run -a` starts (99 on).
display_number=
for n in $(seq 200 999); do
  exec {claim}>"/tmp/.voz-display-$n.lock"
  if flock -n "$claim" && ! display_taken "$n" && start_server "$n"; then
    display_number=$n
    break
  fi
  exec {claim}>&-
done
if [ -z "$display_number" ]; then
  echo "with_own_display: no X server could be started:" >&2
  cat "$work/xvfb.log" >&2 2>/dev/null || true
  exit 1
fi
export DISPLAY=:$display_number
unset WAYLAND_DISPLAY XAUTHORITY

# The command runs without the claim's descriptor; the claim lasts as long as
# this script, which outlives the server.
set +e
"$@" {claim}>&-
status=$?
set -e
exit $status
