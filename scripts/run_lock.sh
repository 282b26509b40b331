# run_lock.sh -- sourced by scripts/run.sh: one run at a time on a build tree, since a second run's
# Wine server start and stop would end the first one's mid-test. A second run waits, saying so.
#   take_run_lock FOLDER   waits until no other live run holds FOLDER/run.lock, then holds it
#   release_run_lock       gives it back (run.sh does so on exit)
# The lock is a folder (made atomically) holding the owner's process id, so that a lock left by
# a run that was killed is seen as such and taken over; no descriptor is inherited by the Wine
# processes, which may outlive the run for a moment.
run_lock=

take_run_lock() {
  local lock=$1/run.lock said=
  mkdir -p "$1"
  until mkdir "$lock" 2>/dev/null; do
    local owner
    owner=$(cat "$lock/pid" 2>/dev/null || true)
    if [ -n "$owner" ] && ! kill -0 "$owner" 2>/dev/null; then
      rm -rf "$lock" # its run is gone
      continue
    fi
    if [ -z "$said" ]; then
      echo "run.sh: another run (process ${owner:-starting}) is using $1; waiting for it to end" >&2
      said=1
    fi
    sleep 1
  done
  echo "$BASHPID" >"$lock/pid"
  run_lock=$lock
}

release_run_lock() {
  if [ -n "$run_lock" ]; then rm -rf "$run_lock"; fi
  run_lock=
}
