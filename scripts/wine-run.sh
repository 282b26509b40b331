#!/bin/bash
# Runs one Windows program under the build tree's Wine prefix and server.
# scripts/session.sh exports WINEPREFIX and DISPLAY for the whole run.
export WINEDEBUG=${WINEDEBUG:--all}
exec /usr/lib/wine/wine64 "$@"
