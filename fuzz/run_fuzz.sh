#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (60 by
# default). Any crash or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
HERE=$PWD
BUILD=${FUZZ_BUILD_DIR:-$HERE/../build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-60}

cmake -S "$HERE" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=$work/corpus
mkdir -p "$corpus"
# Seeds: first byte 0 -> ".stl". An ASCII solid and a one-facet binary file.
printf '\000solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n' \
  > "$corpus/ascii"
{ printf '\000'; head -c 80 /dev/zero; printf '\001\000\000\000'; head -c 50 /dev/zero; } > "$corpus/binary"
printf '\002<?xml version="1.0"?><model><resources></resources><build></build></model>' > "$corpus/3mf"
printf '\003ply\nformat ascii 1.0\n' > "$corpus/ply"

export TMPDIR=$work
export QT_QPA_PLATFORM=offscreen
# Readers print a line per step; -close_fd_mask keeps the run fast while the
# fuzzer and the sanitizers still report on their own descriptor.
"$BUILD/fuzz_model_readers" -max_total_time="$SECONDS_PER_TARGET" -close_fd_mask=3 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/" "$corpus" 2>&1 | tail -n 25
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "fuzz_model_readers: failure (exit $status); artifacts:" >&2
  ls "$work" >&2
  for a in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do [ -f "$a" ] && od -c "$a" | head -20 >&2; done
  exit "$status"
fi
echo "fuzz_model_readers: ${SECONDS_PER_TARGET}s without a crash or sanitizer report"
