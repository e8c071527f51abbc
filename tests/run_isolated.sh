#!/usr/bin/env bash
# Runs one test binary with fresh, private XDG data and config folders.
# $1: Qt platform to force ("" keeps the environment's), then the command.
set -euo pipefail
platform=$1; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
export HOME=$tmp TMPDIR=$tmp/tmp
mkdir -p "$tmp/tmp"
[ -n "$platform" ] && export QT_QPA_PLATFORM=$platform
# Tests never reach the machine's own wireless client.
export VOZ_NMCLI=${VOZ_NMCLI:-$(cd "$(dirname "$0")" && pwd)/platform/fake_nmcli}
"$@"
