#!/bin/bash
# Runs one Windows program under the build tree's Wine prefix and server.
# scripts/run.sh exports WINEPREFIX and DISPLAY for the whole run, and turns off address
# randomisation for every process it starts.
export WINEDEBUG=${WINEDEBUG:--all}
exec /usr/lib/wine/wine64 "$@"
