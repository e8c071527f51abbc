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

# Seeds for the OBJ/MTL and PLY target: first byte even -> OBJ (NUL splits
# off the material library), odd -> PLY.
objply=$work/objply
mkdir -p "$objply"
printf '\000mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0 1 0 0\nvt 0 0\nusemtl a\nf 1/1 2/1 3/1 1\n\000newmtl a\nKd 1 0 0\nmap_Kd x.png\n' \
  > "$objply/obj"
printf '\001ply\nformat ascii 1.0\ncomment TextureFile t.png\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\nproperty uchar red\nproperty uchar green\nproperty uchar blue\nelement face 1\nproperty list uchar int vertex_indices\nproperty list uchar float texcoord\nproperty int texnumber\nend_header\n0 0 0 1 2 3\n1 0 0 4 5 6\n0 1 0 7 8 9\n3 0 1 2 6 0 0 1 0 0 1 0\n' \
  > "$objply/ply"
{ printf '\003ply\nformat binary_big_endian 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n'; head -c 36 /dev/zero; printf '\003\000\000\000\000\000\000\000\001\000\000\000\002'; } > "$objply/plybe"

run_target() {
  local target=$1 corpus_dir=$2
  "$BUILD/$target" -max_total_time="$SECONDS_PER_TARGET" -close_fd_mask=3 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/" "$corpus_dir" 2>&1 | tail -n 25
  local status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "$target: failure (exit $status); artifacts:" >&2
    ls "$work" >&2
    for a in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do [ -f "$a" ] && od -c "$a" | head -20 >&2; done
    exit "$status"
  fi
  echo "$target: ${SECONDS_PER_TARGET}s without a crash or sanitizer report"
}

run_target fuzz_model_readers "$corpus"
run_target fuzz_obj_ply_readers "$objply"
