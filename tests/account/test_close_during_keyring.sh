#!/usr/bin/env bash
# A start with an account service set logs the remembered account in: it
# reads the log-in token from the desktop keyring. A keyring that does not
# answer (one waiting for its owner to unlock it) must not hold the window's
# ×: the program ends within its close's bound, and writes nothing of the
# account into the file store in the keyring's stead.
# The keyring is a wallet on a session bus of the test's own that stays
# locked: a request to open it is never answered.
# $1: the program, $2: the close_window helper, $3: the locked wallet.
set -euo pipefail
program=$1
close_window=$2
locked_wallet=$3
source "$(dirname "$0")/../app/program_window.sh"
ulimit -c 0
base=$(mktemp -d)
bus_pid=
wallet_pid=
cleanup() {
  [ -n "$wallet_pid" ] && kill "$wallet_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$base"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -n "${home:-}" ] && show_program_output "$home"; exit 1; }

command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (build.sh installs it)"
cat >"$base/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$base/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$base/bus.conf" --nofork --nopidfile >"$base/bus.log" 2>&1 & bus_pid=$!
for _ in $(seq 1 100); do
  [ -S "$base/bus" ] && break
  sleep 0.05
done
[ -S "$base/bus" ] || fail "the test's session bus did not start: $(cat "$base/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$base/bus

asked=$base/wallet-asked
"$locked_wallet" "$asked" >"$base/wallet.log" 2>&1 & wallet_pid=$!
for _ in $(seq 1 100); do
  grep -q ready "$base/wallet.log" && break
  kill -0 $wallet_pid 2>/dev/null || fail "the locked wallet did not start: $(cat "$base/wallet.log")"
  sleep 0.05
done
grep -q ready "$base/wallet.log" || fail "the locked wallet did not take its name on the bus"

# Consent given, a printer remembered, and an account service set (which
# nothing answers: the program never gets that far).
home=$base/home
prepare_folders "$home"
printf '\n[Services]\nAccountHost=127.0.0.1:9\n' >>"$home/config/VOZazaro/dizazevozu.conf"
data="$home/data/DIZazivovarIri/VOZazaro"

start_program "$home" & pid=$!
wait_for_window $pid || fail "the window did not appear"
# The log-in waits for the keyring once it asked the wallet to open.
for _ in $(seq 1 300); do
  [ -e "$asked" ] && break
  kill -0 $pid 2>/dev/null || fail "the program ended before it asked the keyring"
  sleep 0.1
done
[ -e "$asked" ] || fail "the start never asked the keyring for the log-in token"
"$close_window" "$title" || fail "no window to close"
# The keyring's own calls give up after 25 s: a close that waits for them
# is one that did not end.
wait_for_end $pid 10
[ "$end_status" = running ] && fail "the × during the keyring's wait: the program still runs 10 s later"
[ "$end_status" = 0 ] || fail "the × during the keyring's wait: exit status $end_status"
grep -qF "EXIT APP" "$home/log" || fail "the program ended without taking the close"
left=$(ls -A "$data/tokenstore" 2>/dev/null || true)
[ -z "$left" ] || fail "the closed log-in wrote into the file store: $left"
echo "the × during the keyring's wait at log-in ended the program"
echo "1 passed, 0 failed"
