#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for its time (FUZZ_SECONDS
# overrides them all; FUZZ_TIME_DIVISOR divides each, as the test run does to
# keep to its time on a small machine). Any crash or sanitizer report fails
# the run.
set -euo pipefail
cd "$(dirname "$0")"
HERE=$PWD
BUILD=${FUZZ_BUILD_DIR:-$HERE/../build-fuzz}

export CCACHE_BASEDIR=$(cd "$HERE/.." && pwd) CCACHE_NOHASHDIR=1
# A new folder gets Ninja, and precompiled headers when build.sh found the
# cache empty (VOZ_PRECOMPILED_HEADERS; see build.sh).
first_configure=()
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  disable=ON
  [ "${VOZ_PRECOMPILED_HEADERS:-OFF}" = ON ] && disable=OFF
  first_configure=(-G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=$disable)
fi
cmake -S "$HERE" -B "$BUILD" "${first_configure[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
export QT_QPA_PLATFORM=offscreen

# fuzz_target NAME SECONDS [OPTION...]: runs one target on the seeds in
# $work/NAME, with the fuzzer's further options.
fuzz_target() {
  local name=$1 seconds=${FUZZ_SECONDS:-$(( ($2 + ${FUZZ_TIME_DIVISOR:-1} - 1) / ${FUZZ_TIME_DIVISOR:-1} ))}
  shift 2
  local corpus=$work/$name
  # Readers print a line per step; -close_fd_mask keeps the run fast while the
  # fuzzer and the sanitizers still report on their own descriptor.
  set +e
  "$BUILD/$name" -max_total_time="$seconds" -close_fd_mask=3 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$@" "$corpus" > "$work/$name.log" 2>&1
  local status=$?
  set -e
  tail -n 12 "$work/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "$name: failure (exit $status); artifacts:" >&2
    for a in "$work/$name"-crash-* "$work/$name"-leak-* "$work/$name"-timeout-*; do
      [ -f "$a" ] && od -c "$a" | head -20 >&2
    done
    exit "$status"
  fi
  echo "$name: ${seconds}s without a crash or sanitizer report"
}

# run_target NAME SECONDS: starts the target once a core is free. Each target
# uses one core for a fixed time, so they run side by side; every report is
# printed at the end and any failure fails the run.
cores=$(nproc)
targets=()
run_target() {
  while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do wait -n || true; done
  ( set +e; (fuzz_target "$@") > "$work/$1.report" 2>&1; echo $? > "$work/$1.status" ) &
  targets+=("$1")
}

# Model readers. The first byte picks the suffix: 0 ".stl", 2 ".3mf", 3 ".ply".
mkdir -p "$work/fuzz_model_readers"
printf '\000solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n' \
  > "$work/fuzz_model_readers/ascii"
{ printf '\000'; head -c 80 /dev/zero; printf '\001\000\000\000'; head -c 50 /dev/zero; } > "$work/fuzz_model_readers/binary"
printf '\002<?xml version="1.0"?><model><resources></resources><build></build></model>' > "$work/fuzz_model_readers/3mf"
printf '\003ply\nformat ascii 1.0\n' > "$work/fuzz_model_readers/ply"
run_target fuzz_model_readers 60

# AMF readers: the loader front's stream reader, and the worker's reader and
# step (first byte even the reader, odd the step, which also takes zipped
# files).
amfdoc='<?xml version="1.0"?><amf><object id="1"><color><r>1</r></color><mesh><vertices><vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates><color><g>1</g></color></vertex><vertex><coordinates><x>1</x><y>0</y><z>0</z></coordinates></vertex><vertex><coordinates><x>0</x><y>1</y><z>0</z></coordinates></vertex></vertices><volume materialid="2"><triangle><v1>0</v1><v2>1</v2><v3>2</v3><texmap rtexid="0" gtexid="0" btexid="0" atexid="1"><utex1>0</utex1><vtex1>1</vtex1></texmap></triangle></volume></mesh></object><material id="2"><color><b>1</b></color></material><texture id="0" width="1" height="1" type="grayscale">gA==</texture><texture id="1" width="1" height="1" type="grayscale">/w==</texture><metadata type="VOZuveza.Group"><layer id="1"><parent id="2"><child>0,1</child></parent></layer></metadata></amf>'
mkdir -p "$work/fuzz_amf_stream_reader" "$work/fuzz_amf_worker_reader"
{ printf '\000'; printf '%s' "$amfdoc"; } > "$work/fuzz_amf_stream_reader/doc"
for road in 0 1; do
  { printf "\00$road"; printf '%s' "$amfdoc"; } > "$work/fuzz_amf_worker_reader/doc$road"
done
{ printf '\001'; tail -c +2 "$HERE/seeds/amf_zipped"; } > "$work/fuzz_amf_worker_reader/zipped"
run_target fuzz_amf_stream_reader 30
run_target fuzz_amf_worker_reader 30

# Seeds for the OBJ/MTL and PLY target: first byte even -> OBJ (NUL splits
# off the material library), odd -> PLY.
objply=$work/fuzz_obj_ply_readers
mkdir -p "$objply"
printf '\000mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0 1 0 0\nvt 0 0\nusemtl a\nf 1/1 2/1 3/1 1\n\000newmtl a\nKd 1 0 0\nmap_Kd x.png\n' \
  > "$objply/obj"
printf '\001ply\nformat ascii 1.0\ncomment TextureFile t.png\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\nproperty uchar red\nproperty uchar green\nproperty uchar blue\nelement face 1\nproperty list uchar int vertex_indices\nproperty list uchar float texcoord\nproperty int texnumber\nend_header\n0 0 0 1 2 3\n1 0 0 4 5 6\n0 1 0 7 8 9\n3 0 1 2 6 0 0 1 0 0 1 0\n' \
  > "$objply/ply"
{ printf '\003ply\nformat binary_big_endian 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n'; head -c 36 /dev/zero; printf '\003\000\000\000\000\000\000\000\001\000\000\000\002'; } > "$objply/plybe"
run_target fuzz_obj_ply_readers 30

# 3MF readers: first byte even -> the plain model document, odd -> a package
# through the model-file worker (the seeds: one lib3mf reads, one it refuses
# for a missing thumbnail, so its model part is read out of the zip).
threemf=$work/fuzz_threemf_readers
mkdir -p "$threemf"
printf '\000<?xml version="1.0"?><model xmlns:m="m"><resources><m:colorgroup id="2"><m:color color="#FF0000"/><m:color color="#00FF0080"/></m:colorgroup><m:texture2d id="4" path="/t.png"/><m:texture2dgroup id="5" texid="4"><m:tex2coord u="0" v="0"/><m:tex2coord u="1" v="1"/></m:texture2dgroup><object id="1"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="1" y="0" z="0"/><vertex x="0" y="1" z="0"/><vertex x="0" y="0" z="1"/></vertices><triangles><triangle v1="0" v2="2" v3="1" pid="2" p1="0" p2="1" p3="0"/><triangle v1="0" v2="1" v3="3" pid="5" p1="0" p2="1" p3="0"/><triangle v1="0" v2="3" v3="2"/></triangles></mesh></object><object id="3"><components><component objectid="1" transform="1 0 0 0 1 0 0 0 1 5 0 0"/></components></object></resources><build><item objectid="3" transform="-1 0 0 0 1 0 0 0 1 0 0 0"/></build></model>' \
  > "$threemf/document"
cp "$HERE/seeds/3mf_package" "$HERE/seeds/3mf_package_part" "$threemf/"
run_target fuzz_threemf_readers 15

# Print-file crypto: the first byte's low bits pick the road (0 a container
# under the built-in key, 1 under a caller's key, 2 the buffer calls, 3 a
# round trip of plain text), the rest a header capacity or key length.
crypto=$work/fuzz_print_file_crypto
mkdir -p "$crypto"
{ printf '\100VUR3WPF1PrJF\004\000\000\000\000\000\000\000'; head -c 12 /dev/zero; printf ';x\n\n'; head -c 16 /dev/zero; } > "$crypto/container"
{ printf '\001VUR3WPF1001F\000\000\000\000\000\000\000\000'; head -c 28 /dev/zero; } > "$crypto/keyed"
printf '\0060123456789abcdef0123456789ABCDEF' > "$crypto/hex"
printf '\077' > "$crypto/empty"
printf '\003; layer_height = 0.2\n; speed = 40\nG1 X1 Y1 E1\n' > "$crypto/plain"
run_target fuzz_print_file_crypto 15

# Discovery replies: the first byte picks the sender, the receiving network
# and the tag table.
disc=$work/fuzz_discovery_reply
mkdir -p "$disc"
printf '\007x\n10.1.1.5\n9100\nShop\n\n8R1JWP' > "$disc/plain"
printf '\003x\n10.1.1.5\n9100\nA\n\n9RC70P\n\nfw\nSN\n10.1.1.6' > "$disc/dual"
printf '\005x\n10.1.1.5\n9100\nBox\n\n8RM1XP\nShop\nfw\nSN' > "$disc/relay"
printf '\004rEdEzUzArU' > "$disc/probe"
run_target fuzz_discovery_reply 15

# Colour packages: the first byte's bit 0 picks a small unpacking limit. The
# third seed marks a member under a layer image's name as a folder.
mkdir -p "$work/fuzz_colour_package"
cp "$HERE/seeds/colour_package" "$HERE/seeds/colour_package_refused" "$HERE/seeds/colour_package_layer_folder" \
  "$work/fuzz_colour_package/"
run_target fuzz_colour_package 15

# Print-history records as decrypted: one with its zero fill, one whose
# blocks hold values of the wrong kinds.
mkdir -p "$work/fuzz_print_records"
{ printf '{"r":[{"mf":{"on":"cube","of":"cube.stl","mm":"VUR10WXY","m":1,"dt":1700000000,"ps":"3725","ssn":0,"sc":""}},{"p":{"c":"PLA","m":"Red","eu":1.5,"nt":2}},{"g":{"l":0.2,"s":1,"id":0.4,"i":"Grid"},"n2":{"id":0.4,"it":1},"t":{"h":210,"n":60},"su":{"r":"On"}}],"u":"x"}'; head -c 7 /dev/zero; } \
  > "$work/fuzz_print_records/record"
printf '{"r":[{"mf":{"on":7,"ssn":"x"},"p":[1]},3,{"g":"x"}]}trailing' > "$work/fuzz_print_records/kinds"
run_target fuzz_print_records 15

# Settings files: first byte even -> a file as found on disk (one as the
# store writes it, with the window geometry and a list; one cut short),
# odd -> keys and values, NUL between them, for the store to write (the first
# byte of a value picks its kind: 0 text, 1 bytes, 2 number, 3 list, 4 switch).
settings=$work/fuzz_settings_file
mkdir -p "$settings"
printf '\000[General]\nFeedBack=true\ngeometry="@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)"\nrecentFiles=/home/u/a.stl, "/home/u/b, c.3mf"\nlastpath=/home/u/models\n\n[Unit]\nmm=1\n' \
  > "$settings/whole"
printf '\000[General]\nFeedBack=true\nOfflinePrinter=Mini W' > "$settings/cut"
printf '\001geometry\000\001\001\331\320\313\003\000recentFiles\000\003/a.stl,/b\303\251.3mf\000Unit/mm\000\002' \
  > "$settings/written"
# The settings store syncs a lock file to disk for every file it writes,
# about 10 ms on a disk; on a RAM disk the target runs twenty times faster.
settings_scratch=$work
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  settings_scratch=$(mktemp -d -p /dev/shm)
  trap 'rm -rf "$work" "$settings_scratch"' EXIT
fi
TMPDIR=$settings_scratch run_target fuzz_settings_file 15

# G-code pipeline: the first byte holds the options.
mkdir -p "$work/fuzz_gcode_pipeline"
printf '\000;LAYER:0\nG1 Z0.2 F600\nG1 X10 Y10 E1 F1800\nG2 X20 Y10 I5 J0 E2\nT1\nG1 X0 Y0 E3\n' \
  > "$work/fuzz_gcode_pipeline/moves"
printf '\021G20\nG91\nG1 X1 Y1 Z0.1 E1\nG18\nG3 X1 Z1 I0.5 K0.5\n' > "$work/fuzz_gcode_pipeline/inch"
run_target fuzz_gcode_pipeline 30

mkdir -p "$work/fuzz_gcode_header"
printf '\001; layer_height = 0.2\n; materialid = 1,0\n; speed = 40,50\n; dimension = 10:20:30\n; print_time = 3725\nM109 S210 T1\n' \
  > "$work/fuzz_gcode_header/header"
run_target fuzz_gcode_header 30

# Catalogue replies: the first byte picks the parser (low bits) and whether
# every list is filled from the same reply (0x40); a NUL starts the codes.
cat_dir=$work/fuzz_catalogue
mkdir -p "$cat_dir"
catalogue='{"getPrinter":[{"ModelName":"m","cNLStandard":"NA","cILZCode":"I1"},7],"getNozzle":[{"cNZCode":"NA","cProductName":"0.4mm_S","cFLZCode":"F1,F2"}],"getInkJet":[{"cZipCode":"I1","cWeightCode":"A,B","cWeight":"1","cColorname":"x"}],"getFilament":[{"cFLZCode":"F1","cWeightCode":"A,B","cWeight":"1","cColorCode":"C1,C2,C3","cColorView":"Red,Blue","cNozzleTemperature":"210"}],"profile-Printer":[{"cPLIndex":3,"cDate":"2026-01-01 00:00:00"},{"cPLIndex":"12","cDate":"2026-01-01T00:00:00"}]}'
for road in 0 1 2 3 4; do
  { printf "\\10$road"; printf '%s' "$catalogue"; printf '\000NA,NA,,I1,F1'; } > "$cat_dir/all$road"
  { printf "\\00$road"; printf '%s' "$catalogue"; } > "$cat_dir/one$road"
done
run_target fuzz_catalogue 30

# FAV documents: the first byte's bit 0 picks a memory limit of 4 KiB (the
# model refused as too large) or 64 MiB. The seed has zlib, base64 and plain
# layers of 4, 8 and 16 bits with RGB, RGBA and grey-scale colour maps.
mkdir -p "$work/fuzz_fav_reader"
for limit in 0 1; do
  { printf "\\00$limit"; cat "$HERE/seeds/fav_document"; } > "$work/fuzz_fav_reader/doc$limit"
done
run_target fuzz_fav_reader 30

# VRML scenes: the first byte even -> a scene (the seeds: colours per face
# and per vertex, a texture, a grid, an extrusion, text, a prototype, a
# shared node and an inlined file), odd -> the reader's output. Coin parses
# each scene within the small limits of the target: a second is plenty, and
# an input that takes 10 s is reported.
vrml=$work/fuzz_vrml_reader
mkdir -p "$vrml"
printf '\000#VRML V2.0 utf8\nDEF B Transform { translation 1 0 0 scale 1 -1 1 children Shape { appearance Appearance { material Material { diffuseColor 1 0 0 } texture ImageTexture { url "t.png" } } geometry IndexedFaceSet { ccw FALSE coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0, 1 1 0 ] } coordIndex [ 0 1 3 2 -1 ] color Color { color [ 1 0 0, 0 1 0 ] } colorPerVertex FALSE texCoord TextureCoordinate { point [ 0 0, 1 0, 0 1, 1 1 ] } } } }\nGroup { children [ USE B USE B ] }\n' \
  > "$vrml/faces"
printf '\000#VRML V2.0 utf8\nPROTO P [ field SFColor c 0 1 0 ] { Shape { appearance Appearance { material Material { diffuseColor IS c } } geometry ElevationGrid { xDimension 3 zDimension 2 height [ 0 1 0 1 0 1 ] } } }\nP { c 0 0 1 }\nShape { geometry Extrusion { crossSection [ 1 0, 0 1, -1 0, 1 0 ] spine [ 0 0 0, 0 1 0, 0 2 1 ] } }\nShape { geometry Text { string [ "ab" ] } }\nShape { geometry Sphere {} }\nInline { url "part.wrl" }\n' \
  > "$vrml/nodes"
{ printf '\001'; printf '\001\000\000\000\000\000\000\000'; head -c 100 /dev/zero; printf '\000\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000t'; } \
  > "$vrml/output"
run_target fuzz_vrml_reader 30 -timeout=10 -rss_limit_mb=2048

wait
failed=0
for name in "${targets[@]}"; do
  cat "$work/$name.report"
  [ "$(cat "$work/$name.status")" = 0 ] || failed=1
done
exit "$failed"
