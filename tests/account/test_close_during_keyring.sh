#!/usr/bin/env bash
# A start with an account service set logs the remembered account in: it
# reads the log-in token from the desktop keyring. A keyring that does not
# answer (one waiting for its owner to unlock it) must not hold the window's
# ×: the program ends within its close's bound, and writes nothing of the
# account into the file store in the keyring's stead.
# One row per keyring the program's keyring library may talk to, chosen by
# the desktop it runs in: KWallet on Plasma 5, KWallet on KDE 4, and the
# Secret Service (gnome-keyring's, used wherever its client library
# libsecret-1-0 is installed, on every other desktop). Each row's keyring
# stays locked on a session bus of the row's own, which starts nothing by
# itself: a keyring the machine has installed (gnome-keyring-daemon's
# service file) never answers in the locked one's stead.
# $1: the program, $2: the close_window helper, $3: the locked keyring.
set -euo pipefail
program=$1
close_window=$2
locked_keyring=$3
source "$(dirname "$0")/../app/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
pid=
bus_pid=
keyring_pid=
# A row that failed may leave its program running.
stop_row_processes() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$keyring_pid" ] && kill "$keyring_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  pid= keyring_pid= bus_pid=
}
trap 'stop_row_processes; rm -rf "$base"' EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }
row_failures=0
row_fail() {
  echo "FAIL ($row): $*"
  [ -n "${home:-}" ] && show_program_output "$home"
  [ -f "$row_dir/keyring.log" ] && { echo "--- keyring's log:"; cat "$row_dir/keyring.log"; }
  row_failures=$((row_failures + 1))
}

command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (build.sh installs it)"
libraries=$(ldconfig -p 2>/dev/null || /sbin/ldconfig -p)
grep -qF 'libsecret-1.so.0' <<<"$libraries" \
  || fail "libsecret-1-0 is not installed (build.sh installs it): the Secret Service row cannot run"

# A session bus in `dir` that activates no service; sets DBUS_SESSION_BUS_ADDRESS.
start_bus() {
  local dir=$1
  cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile >"$dir/bus.log" 2>&1 & bus_pid=$!
  for _ in $(seq 1 100); do
    [ -S "$dir/bus" ] && break
    sleep 0.05
  done
  [ -S "$dir/bus" ] || return 1
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
}

# The desktop under which the keyring library picks the row's keyring; no
# other desktop variable of the machine's own session is left to decide it.
desktop_of_row() {
  unset DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION KDE_SESSION_VERSION
  case "$1" in
    kwallet5) export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 ;;
    kwallet4) export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=4 ;;
    secret-service) export XDG_CURRENT_DESKTOP=GNOME ;;
  esac
}

run_row() {
  row_dir=$base/$row
  home=
  mkdir -p "$row_dir"
  start_bus "$row_dir" || { row_fail "the session bus did not start: $(cat "$row_dir/bus.log")"; return; }
  local asked=$row_dir/keyring-asked
  "$locked_keyring" "$row" "$asked" >"$row_dir/keyring.out" 2>"$row_dir/keyring.log" & keyring_pid=$!
  for _ in $(seq 1 100); do
    grep -q ready "$row_dir/keyring.out" && break
    kill -0 $keyring_pid 2>/dev/null || break
    sleep 0.05
  done
  grep -q ready "$row_dir/keyring.out" || { row_fail "the locked keyring did not take its name on the bus"; return; }

  # Consent given, a printer remembered, and an account service set (which
  # nothing answers: the program never gets that far).
  home=$row_dir/home
  prepare_folders "$home"
  printf '\n[Services]\nAccountHost=127.0.0.1:9\n' >>"$home/config/VOZazaro/dizazevozu.conf"
  local data="$home/data/DIZazivovarIri/VOZazaro"

  ( desktop_of_row "$row"; start_program "$home" ) & pid=$!
  wait_for_window $pid || { row_fail "the window did not appear"; return; }
  # The log-in waits for the keyring once it asked for the owner's password.
  for _ in $(seq 1 300); do
    [ -e "$asked" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$asked" ] || { row_fail "the start never asked the keyring for the log-in token"; return; }
  "$close_window" "$title" || { row_fail "no window to close"; return; }
  local asked_at
  asked_at=$(date +%s%N)
  # The keyring's own calls give up after 25 s, and a prompt waits for as
  # long as its owner: a close that waits for them is one that did not end.
  wait_for_end $pid 10
  pid=
  local took_ms=$(( ($(date +%s%N) - asked_at) / 1000000 ))
  [ "$end_status" = running ] && { row_fail "the × during the keyring's wait: the program still runs 10 s later"; return; }
  [ "$end_status" = 0 ] || { row_fail "the × during the keyring's wait: exit status $end_status"; return; }
  grep -qF "EXIT APP" "$home/log" || { row_fail "the program ended without taking the close"; return; }
  local left
  left=$(ls -A "$data/tokenstore" 2>/dev/null || true)
  [ -z "$left" ] || { row_fail "the closed log-in wrote into the file store: $left"; return; }
  echo "$row: the × during the keyring's wait at log-in ended the program" \
       "$took_ms ms after the close"
}

rows=(kwallet5 kwallet4 secret-service)
for row in "${rows[@]}"; do
  run_row
  stop_row_processes
done
echo "$(( ${#rows[@]} - row_failures )) passed, $row_failures failed"
[ $row_failures -eq 0 ]
