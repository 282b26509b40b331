#!/bin/bash
# Builds and runs the native fuzz targets of fuzz/ (clang, libFuzzer, address and
# undefined-behaviour sanitizers) in build/fuzz/.
#   scripts/fuzz.sh build                       configure and build the targets and their seeds
#   scripts/fuzz.sh run [TARGET|all] [SECONDS]  fuzz one target, or all side by side (default
#                                               all, 60 s), on build/fuzz/corpus/TARGET/, which
#                                               grows from run to run; findings go to
#                                               build/fuzz/artifacts/TARGET/
#   scripts/fuzz.sh ci TARGET SECONDS           a bounded run on a fresh corpus from the seeds
#                                               (the fuzz tests); fails on any finding
# scripts/run.sh fuzz [TARGET] [SECONDS] is the same as "run".
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${LOOMKIT_BUILD_DIR:-$here/build}/fuzz
mode=${1:?usage: fuzz.sh build|run|ci [target] [seconds]}; shift

build_targets() {
  "$here/scripts/deps.sh"
  mkdir -p "$build"
  [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$here/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
  cmake --build "$build" -j"$(nproc)"
}

# The longest input: text INI lines reach 16383 bytes, archives hold many items; string tables
# are many short lines, and long ones cost time for nothing.
max_len() {
  case "$1" in
    ini_text) echo 20000 ;;
    string_table) echo 4096 ;;
    *) echo 65536 ;;
  esac
}

# fuzz TARGET SECONDS CORPUS LOG: one bounded libFuzzer run.
fuzz() {
  local target=$1 seconds=$2 corpus=$3 log=$4
  mkdir -p "$corpus" "$build/artifacts/$target" "$(dirname "$log")"
  "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
    -dict="$here/fuzz/dicts/$target.dict" -artifact_prefix="$build/artifacts/$target/" \
    -print_final_stats=1 "$corpus" "$build/seeds/$target" >"$log" 2>&1
}

# summary TARGET LOG: the last status line of a run, with executions per second and coverage.
summary() {
  local log=$2
  local line
  line=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  printf '%-14s %s\n' "$1" "$(sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*(exec\/s: [0-9]+).*/\1 \2/' <<<"$line")"
}

all_targets() {
  for exe in "$build"/fuzz_*; do echo "${exe##*/fuzz_}"; done
}

case "$mode" in
  build) build_targets ;;
  run)
    target=${1:-all} seconds=${2:-60}
    build_targets
    if [ "$target" = all ]; then mapfile -t targets < <(all_targets); else targets=("$target"); fi
    for t in "${targets[@]}"; do
      [ -x "$build/fuzz_$t" ] || { echo "no fuzz target $t" >&2; exit 2; }
    done
    pids=() failed=0
    for t in "${targets[@]}"; do fuzz "$t" "$seconds" "$build/corpus/$t" "$build/logs/$t.log" & pids+=($!); done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    for t in "${targets[@]}"; do summary "$t" "$build/logs/$t.log"; done
    if [ $failed -ne 0 ]; then
      echo "findings (see build/fuzz/logs/):" >&2
      ls "$build"/artifacts/*/ >&2
      exit 1
    fi ;;
  ci)
    target=${1:?target} seconds=${2:?seconds}
    rm -rf "$build/ci/$target"
    status=0
    fuzz "$target" "$seconds" "$build/ci/$target" "$build/ci/$target.log" || status=$?
    [ $status -eq 0 ] || cat "$build/ci/$target.log"
    summary "$target" "$build/ci/$target.log"
    exit $status ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
