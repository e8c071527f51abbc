#!/usr/bin/env bash
# Runs one test with fresh, private XDG data and config folders.
# $1: where its windows go: "offscreen" (Qt's offscreen platform), or "x11"
# for an X server of the test's own, optionally with its screen as
# "x11:WIDTHxHEIGHTxDEPTH[:DPI]" ("" counts as "x11"); then the command.
set -euo pipefail
platform=$1; shift
# The folders live in memory where the machine has a memory file system
# that runs programs: the program syncs its settings and records to disk as
# it writes them, which on a disk costs the tests time and tells them nothing.
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ] && ! findmnt -no OPTIONS /dev/shm 2>/dev/null | grep -qw noexec; then
  base=/dev/shm
fi
tmp=$(mktemp -d "$base/voz-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
export HOME=$tmp TMPDIR=$tmp/tmp
mkdir -p "$tmp/tmp"
# Every slice a test sees is PREPARE's own: none is made ahead of the press,
# unless the test turns that on itself.
export VOZ_SLICE_AHEAD=${VOZ_SLICE_AHEAD:-off}
# Tests never reach the machine's own wireless client.
here=$(cd "$(dirname "$0")" && pwd)
export VOZ_NMCLI=${VOZ_NMCLI:-$here/platform/fake_nmcli}
case "$platform" in
  offscreen)
    export QT_QPA_PLATFORM=offscreen
    "$@"
    ;;
  ""|x11|x11:*)
    screen=${platform#x11}
    "$here/with_own_display.sh" "${screen#:}" "$@"
    ;;
  *) echo "run_isolated: unknown platform '$platform'" >&2; exit 2 ;;
esac
