#!/usr/bin/env bash
# Runs a command on an X server of its own, which no other test can take.
# Xvfb picks a free display number itself (-displayfd) and says it once it
# accepts clients, so tests started side by side never race for a number the
# way `xvfb-run -a` does, and no test's server goes away under another's
# clients. The server ends with the command.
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

mkfifo "$work/displayfd"
Xvfb -displayfd 3 "${server_args[@]}" 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=
read -r -t 60 display_number <"$work/displayfd" || true
if [ -z "$display_number" ]; then
  echo "with_own_display: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$display_number
unset WAYLAND_DISPLAY XAUTHORITY

set +e
"$@"
status=$?
set -e
exit $status
