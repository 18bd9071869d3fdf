#!/usr/bin/env bash
# Runs one test on an X display of its own: an Xvfb server that picks a free display number
# itself, so tests run side by side. The program's own Quick backend is used, as on a desktop.
# PLUMDECK_SCREEN sets the screen's size (1280x800 without it).
set -euo pipefail
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${PLUMDECK_SCREEN:-1280x800}x24" -nolisten tcp 3>"$numberFile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$numberFile"' EXIT
for _ in $(seq 1 600); do
    [[ -s "$numberFile" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
    sleep 0.05
done
display=$(tr -d '[:space:]' < "$numberFile")
[[ -n "$display" ]] || { echo "Xvfb gave no display number"; exit 1; }
unset QT_QUICK_BACKEND
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
