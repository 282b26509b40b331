#!/bin/bash
# Builds the tree and runs the demo host or the test suite under Wine.
#   scripts/run.sh demo [args...]   run the demo host
#   scripts/run.sh test [args...]   run ctest (args go to ctest)
#   scripts/run.sh bench NAME       run one benchmark from bench/ (e.g. bench_language)
#   scripts/run.sh package          make the SDK: build/package/loomkit-<version>-win64/ and its .zip
#   scripts/run.sh tool NAME [args] run a console tool (loomkit-strings, loomkit-ini) in the
#                                   caller's folder, so that relative paths name its files
#   scripts/run.sh fuzz [TARGET] [SECONDS]  run the native fuzz targets (scripts/fuzz.sh; no Wine)
# One Wine session per run: a private prefix in the build tree, an X display (Xvfb when
# none is set), one persistent wineserver and a desktop keeper, all stopped at the end. A second
# run on the same build tree waits for the first to end (scripts/run_lock.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${LOOMKIT_BUILD_DIR:-$here/build}
mode=${1:?usage: run.sh demo|test|bench|package|tool|fuzz [args]}; shift
[ "$mode" = fuzz ] && exec "$here/scripts/fuzz.sh" run "$@"

"$here/scripts/deps.sh"

# Wine 8 as Debian ships it has no preloader, so nothing holds the fixed address of the shared
# user data page (0x7ffe0000) for it: with address randomisation, about one start in 10,000
# finds that address taken and ends before main ("failed to map the shared user data",
# exit status 1, no output). Every Wine process of the run inherits a personality without it.
if [ -z "${LOOMKIT_FIXED_LAYOUT:-}" ] && setarch -R true 2>/dev/null; then
  export LOOMKIT_FIXED_LAYOUT=1
  exec setarch -R "$0" "$mode" "$@"
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$mode" "$@"
fi

export PATH=/usr/lib/wine:$PATH WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=$build/wine/prefix
. "$here/scripts/run_lock.sh"
take_run_lock "$build/wine"
trap release_run_lock EXIT

# A new prefix takes ~10 s: make it while the build runs.
prefix_pid=
if [ ! -f "$WINEPREFIX/.loomkit-ready" ]; then
  ( rm -rf "$WINEPREFIX"
    wine64 wineboot -i
    # Without a window manager Wine waits 2 s on every hide or destroy unless it manages windows itself.
    wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    wineserver -w
    touch "$WINEPREFIX/.loomkit-ready" ) >"$build/wine/prefix.log" 2>&1 &
  prefix_pid=$!
fi

[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release >"$build/wine/configure.log"
# A tool's standard output is its own (it may be JSON): the build talks on standard error then.
if [ "$mode" = tool ]; then cmake --build "$build" -j"$(nproc)" >&2; else cmake --build "$build" -j"$(nproc)"; fi

if [ -n "$prefix_pid" ]; then
  wait "$prefix_pid" || { cat "$build/wine/prefix.log" >&2; exit 1; }
fi

# COM1 and LPT1 lead to plain files, so that no test can reach a real port and a test can show
# that nothing was sent to a device. Wine's mount manager takes the mapping at its next start.
devices=$build/wine/devices
if [ ! -f "$WINEPREFIX/.loomkit-devices" ]; then
  mkdir -p "$devices"
  : >"$devices/com1"; : >"$devices/lpt1"
  wine64 reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$devices/com1" /f >/dev/null
  wine64 reg add 'HKLM\Software\Wine\Ports' /v LPT1 /d "$devices/lpt1" /f >/dev/null
  wineserver -w
  touch "$WINEPREFIX/.loomkit-devices"
fi

# Wine draws caption buttons with Marlett, which it takes only from the prefix's font folder (it
# does not look where fonts-wine puts it); the other faces stay the system's, as the tests expect.
fonts=$WINEPREFIX/drive_c/windows/Fonts
[ -f "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"

keeper=
cleanup() {
  [ -n "$keeper" ] && kill "$keeper" 2>/dev/null
  wineserver -k 2>/dev/null || true
  release_run_lock
}
trap cleanup EXIT
wineserver -p
# The desktop process is started by the first GUI program and inherits its output pipes;
# a keeper owns it so that no test's pipes are held open and the desktop is not restarted.
ready=$build/wine/desktop.ready
rm -f "$ready"
# Wine maps Z: to /, so the Windows form of an absolute path is Z: and the path with backslashes.
wine64 "$build/bin/desktop_keeper.exe" "Z:${ready//\//\\}" >"$build/wine/keeper.log" 2>&1 &
keeper=$!
for _ in $(seq 300); do [ -f "$ready" ] && break; sleep 0.1; done
[ -f "$ready" ] || echo "warning: the Wine desktop did not come up within 30 s" >&2

case "$mode" in
  demo)  cd "$build/demo" && wine64 ./loomkit_demo.exe "$@" ;;
  test)  ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --no-label-summary "$@" ;;
  bench) name=${1:?bench name}; shift; cd "$build/bench" && wine64 "./$name.exe" "$@" ;;
  package) cmake --build "$build" --target package_zip ;;
  tool)  name=${1:?tool name}; shift; wine64 "$build/tools/$name.exe" "$@" ;;
  *)     echo "unknown mode $mode" >&2; exit 2 ;;
esac
