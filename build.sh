#!/usr/bin/env bash
# One entry point for developers and CI:
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh build  install what is missing and build only
#   ./build.sh bench  build and run the benchmarks
#   ./build.sh fuzz   build and run every fuzz target (FUZZ_SECONDS each)
#   ./build.sh sanitize  build the program and the close, model-open and
#                        G-code tests with AddressSanitizer and run them
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD
MODE=${1:-build}
shift || true
# The program `run` starts is built without the tests, and so without the
# test hooks of the printer-control library and the slicing engine (printer
# replies read from a file, any path taken for a USB printer, shortened
# waits, another slicer program): a folder of its own, so that the test build
# is left as it is.
RUN_BUILD_DIR=$ROOT/build-run
if [ "$MODE" = run ]; then
  BUILD_DIR=${BUILD_DIR:-$RUN_BUILD_DIR}
elif [ "$MODE" = sanitize ]; then
  BUILD_DIR=${BUILD_DIR:-$ROOT/build-asan}
else
  BUILD_DIR=${BUILD_DIR:-$ROOT/build}
fi

# Debian packages the build, the tests and the program need.
PACKAGES=(
  cmake ninja-build g++ make ccache pkg-config
  # the linker (see CMakeLists.txt)
  lld
  qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttools5-dev
  libqt5serialport5-dev libqt5opengl5-dev libqt5sql5-sqlite libqt5svg5-dev
  libglu1-mesa-dev libgl1-mesa-dri
  librsvg2-bin
  # the translation coverage check (tools/translation_coverage.py)
  python3
  zlib1g-dev
  # AMF files: XML printing, streamed XML reading, zip archives
  librapidxml-dev libexpat1-dev libquazip1-qt5-dev
  fonts-crosextra-carlito
  fonts-roboto
  fonts-droid-fallback
  # Hangul glyphs for the Korean interface (the fallback font above has none)
  fonts-nanum
  xvfb xauth x11-utils iproute2 util-linux
  # the close button's watch reads the display's raw input
  libxcb-xinput-dev
  libssl-dev openssl
  prusa-slicer
  # The start-up benchmark runs prusa-slicer under an English locale it makes
  locales
  # The splash screen's loading strip is written with giflib at build time
  libgif-dev
  # Colour printing: ICC soft-proofing; colour packages: zip archives
  liblcms2-dev libarchive-dev
  # Mesh tools: mesh check and repair, level sets, polyhedral geometry
  libadmesh-dev libopenvdb-dev libcgal-dev
  # 3MF packages; STEP and IGES parts read and meshed by the mesh-tools library
  lib3mf-dev
  libocct-data-exchange-dev libocct-modeling-algorithms-dev libocct-foundation-dev
  # VRML scenes with their colours and textures read by the mesh-tools
  # library (Coin, Open Inventor with VRML97; brings its runtime libcoin80c)
  libcoin-dev
  # Account log-in: token and client key in the desktop keyring; the tests'
  # keyring that does not answer runs on a session bus of their own. The
  # keyring library talks to the Secret Service of most desktops only where
  # its client library libsecret-1-0 is installed: with it, the tests reach
  # that keyring as well as KWallet on every machine.
  qt5keychain-dev dbus-daemon libsecret-1-0
  # GUI tests: window stacking on the X display, read before the screen is
  libxcb1-dev
  # Benchmarks: a click made through the X server, as a user makes one
  libxcb-xtest0-dev
)

# What the program itself runs, installed in every mode (`run` included):
# NetworkManager's client nmcli drives the PC's Wi-Fi on the Wi-Fi set-up
# pages; xdg-open opens web pages, mail and folders for the desktop;
# Qt's own catalogues put Qt's dialogs in the interface language.
RUNTIME_PACKAGES=(network-manager xdg-utils qttranslations5-l10n)
PACKAGES+=("${RUNTIME_PACKAGES[@]}")

# The fuzz targets are built with clang and its sanitizer runtimes.
if [ "$MODE" = fuzz ] || [ "$MODE" = test ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "build.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  # Hits across checkouts in other folders (CI clones afresh each time).
  export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1
  # The tests share a precompiled header; ccache caches the units that use it
  # only with these allowances (the header is rebuilt moments before them).
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Precompiled headers speed up a build from scratch, but ccache cannot reuse
  # units built with them in another folder (every CI clone), so a new folder
  # uses them only when nothing would come from the cache. Decided before this
  # build fills the cache, for the fuzz build's new folder too (run_fuzz.sh).
  local cached
  cached=$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" { print $2 }')
  if [ -n "${CCACHE_DISABLE:-}" ] || [ "${cached:-0}" = 0 ]; then
    export VOZ_PRECOMPILED_HEADERS=ON
  else
    export VOZ_PRECOMPILED_HEADERS=OFF
  fi
  # A new build folder gets Ninja; one made earlier keeps its choices.
  local first_configure=()
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    local disable=ON
    [ "$VOZ_PRECOMPILED_HEADERS" = ON ] && disable=OFF
    first_configure=(-G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=$disable)
  fi
  # Benchmarks are built in bench mode only; the other modes leave them out
  # of a folder a bench run configured too.
  local benchmarks=OFF testing=ON sanitizer=()
  [ "$MODE" = bench ] && benchmarks=ON
  [ "$MODE" = run ] && testing=OFF
  [ "$MODE" = sanitize ] && sanitizer=("-DCMAKE_CXX_FLAGS=-fsanitize=address -fno-omit-frame-pointer"
                                       "-DCMAKE_C_FLAGS=-fsanitize=address -fno-omit-frame-pointer"
                                       "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address"
                                       "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address")
  cmake -S "$ROOT" -B "$BUILD_DIR" "${first_configure[@]}" "${sanitizer[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVOZ_BUILD_BENCHMARKS=$benchmarks -DBUILD_TESTING=$testing -DVOZ_TEST_HOOKS=$testing \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
}

build() {
  cmake --build "$BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" "$@"
}

configure_and_build() {
  configure
  build "$@"
}

# What `run` needs: the program, its printer-control library and the engine
# stand-ins with the engine's data folder. Tests, benchmarks and fuzz targets
# are built by the other modes.
RUN_TARGETS=(VOZazaro RERuzeririzur VUR3W_64 VURSliC_64N VURSliC_64 VEKdat VEZAdav_64 VEZAdav_64_levelsets VEZAdav_64_import VEZAdav_64_vrmlread)

# Runs a command inside a private network namespace with only loopback up,
# so nothing a test or the program does can reach another machine.
in_private_network() {
  unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash "$@"
}

# The tests the sanitizer mode builds and runs: the window's close at every
# moment it can come, the model opens and the G-code previews, whose workers
# the close stops.
SANITIZE_TESTS='test_(program_close|event_loop_wait|close_during|early_close|model_open_(flow|window)|gcode_)'

# The program as a user starts it, in $BUILD_DIR: without the test hooks.
build_user_program() {
  configure_and_build --target "${RUN_TARGETS[@]}"
  # The program a user starts must honour none of the test hooks.
  if ! python3 "$ROOT/controller/check_no_test_hooks.py" "$BUILD_DIR/bin/VOZazaro" "$BUILD_DIR"/bin/*.so; then
    echo "build.sh: the program built in $BUILD_DIR holds the test hooks named above; it is not used." \
         "Hook code belongs under RERUZ_TEST_HOOKS or VOZ_TEST_HOOKS, which only test builds (VOZ_TEST_HOOKS=ON)" \
         "define." >&2
    exit 1
  fi
}

# The programs of this build the tests matching the pattern $1 run, one name
# a line, as their commands name them: a test program, or the program and the
# helpers a script test starts.
programs_of_tests() {
  (cd "$BUILD_DIR" && ctest --show-only=json-v1 -R "$1") | python3 -c '
import json, os, sys
build = os.path.realpath(sys.argv[1])
names = set()
for test in json.load(sys.stdin)["tests"]:
    for arg in test.get("command", []):
        if os.path.realpath(arg).startswith(build + os.sep):
            names.add(os.path.basename(arg))
print("\n".join(sorted(names)))' "$BUILD_DIR"
}

install_missing
if [ "$MODE" = bench ]; then
  # The click benchmark times the program a user starts, as `run` builds it.
  (MODE=run BUILD_DIR=$RUN_BUILD_DIR build_user_program) || exit 1
fi
if [ "$MODE" = sanitize ]; then
  configure
  # What the program runs, and every program the tests run.
  targets=("${RUN_TARGETS[@]}")
  while read -r t; do targets+=("$t"); done < <(programs_of_tests "$SANITIZE_TESTS")
  build --target "${targets[@]}"
elif [ "$MODE" = run ]; then
  build_user_program
else
  configure_and_build
fi

case "$MODE" in
  build) ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "build.sh: no display; starting the program under Xvfb" >&2
      exec xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD_DIR/bin/VOZazaro" "$@"
    fi
    exec "$BUILD_DIR/bin/VOZazaro" "$@"
    ;;
  test)
    # The fuzz targets run first, so that ctest's summary closes the run; each
    # for a third of its time, which still runs every seed and explores a
    # while (`./build.sh fuzz` gives them their whole time and more).
    FUZZ_TIME_DIVISOR=${FUZZ_TIME_DIVISOR:-3} in_private_network "$ROOT/fuzz/run_fuzz.sh"
    cd "$BUILD_DIR"
    # prusa-slicer is in PACKAGES: a test that finds no engine here fails.
    export VOZ_ENGINE_REQUIRED=1
    # Each GUI test starts an X server of its own (tests/run_isolated.sh).
    # A busy test takes two of ctest's slots, one that mostly waits takes one
    # (tests/CMakeLists.txt): one slot more than twice the cores runs a busy
    # test per core and a waiting one beside them, or fewer busy tests and
    # more waiting ones.
    in_private_network ctest --output-on-failure --timeout 600 -j"$(( 2 * $(nproc) + 1 ))" "$@"
    ;;
  bench)
    # Benchmarks that need a library beside them sit in a folder of their own.
    # A benchmark whose goal is not met exits non-zero; every benchmark still
    # runs, and the summary at the end names the ones not met.
    # Each runs on two cores (BENCH_CORES, by default the last two), with
    # its X server and everything it starts, as on a small computer.
    cores=${BENCH_CORES:-$(( $(nproc) - 2 )),$(( $(nproc) - 1 ))}
    echo "build.sh: benchmarks on cores $cores"
    not_met=()
    for b in "$BUILD_DIR"/bench/* "$BUILD_DIR"/bench/*/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then
        in_private_network taskset -c "$cores" "$ROOT/tests/with_own_display.sh" "" "$b" \
          || not_met+=("${b#"$BUILD_DIR"/}")
      fi
    done
    if [ ${#not_met[@]} -eq 0 ]; then
      echo "build.sh: every benchmark met its goal"
    else
      echo "build.sh: ${#not_met[@]} benchmark(s) not met:"
      printf '  %s\n' "${not_met[@]}"
      exit 1
    fi
    ;;
  sanitize)
    cd "$BUILD_DIR"
    export VOZ_ENGINE_REQUIRED=1
    # Leaks are not looked for: a close may end the process at once, by design.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1
    # The sanitizer's build runs the program up to four times slower (on two
    # cores: the tests' own work 1.8 to 3.7 times, a close soon after the
    # window shows a model 2.4 to 3.9 times later), so the tests' bounds on how
    # soon it ends or answers are four times theirs here (test_bound_ms in
    # tests/app/program_window.sh, tests/support/TestBounds.h); the other modes
    # keep them as they are.
    export VOZ_TEST_BOUND_SCALE=4
    in_private_network ctest --output-on-failure --timeout 1200 -j"$(nproc)" -R "$SANITIZE_TESTS" "$@"
    ;;
  fuzz)
    in_private_network "$ROOT/fuzz/run_fuzz.sh"
    for f in "$BUILD_DIR"/fuzz/*; do
      [ -f "$f" ] && [ -x "$f" ] && in_private_network "$f" -max_total_time="${FUZZ_SECONDS:-30}"
    done
    ;;
  *) echo "usage: $0 run|test|build|bench|fuzz|sanitize" >&2; exit 2 ;;
esac
