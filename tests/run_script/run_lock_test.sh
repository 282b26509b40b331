#!/bin/bash
# run_lock_test.sh LOCK_SCRIPT WORK_FOLDER -- two holders of scripts/run.sh's lock on one folder:
# the second waits, saying who holds it, until the first lets go; a lock whose owner is gone is
# taken at once.
set -euo pipefail
script=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL $*" >&2; exit 1; }

# The first run holds the lock for two seconds, then notes that it let go.
( . "$script"; take_run_lock "$work/tree"; echo "$BASHPID" >"$work/first.pid"; sleep 2
  date +%s%N >"$work/first.released"; release_run_lock ) &
first=$!
for _ in $(seq 100); do [ -f "$work/first.pid" ] && break; sleep 0.05; done
[ -f "$work/first.pid" ] || fail "the first run never took the lock"

( . "$script"; take_run_lock "$work/tree"; date +%s%N >"$work/second.took"; release_run_lock ) 2>"$work/second.err"
wait "$first"
[ "$(cat "$work/second.took")" -ge "$(cat "$work/first.released")" ] || fail "the second run took the lock while the first held it"
grep -q "another run (process $(cat "$work/first.pid")) is using $work/tree; waiting for it to end" "$work/second.err" ||
  fail "the second run did not say why it waits: $(cat "$work/second.err")"
echo "ok   a second run waits for the first and says so"

# A run killed while holding the lock leaves its folder behind.
mkdir -p "$work/tree/run.lock"
sleep 0 & dead=$!; wait "$dead"
echo "$dead" >"$work/tree/run.lock/pid"
( . "$script"; take_run_lock "$work/tree"; [ "$(cat "$run_lock/pid")" = "$BASHPID" ] || exit 3; release_run_lock ) 2>"$work/stale.err" ||
  fail "a lock left by a dead run was not taken over"
[ ! -s "$work/stale.err" ] || fail "a stale lock made the run wait: $(cat "$work/stale.err")"
[ ! -e "$work/tree/run.lock" ] || fail "the lock was not given back"
echo "ok   a lock left by a run that died is taken over at once"
