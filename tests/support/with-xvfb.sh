#!/usr/bin/env bash
# Runs a command on a private Xvfb display with Mesa's GL, for QML whose effects need OpenGL. The
# server picks a free display number itself, so parallel tests never race for one.
set -euo pipefail
dir="$(mktemp -d)"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$dir/display" 2>"$dir/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
    [[ -s "$dir/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$dir/display" ]]; then
    cat "$dir/log" >&2
    exit 1
fi
unset QT_QUICK_BACKEND
DISPLAY=":$(head -n 1 "$dir/display")" "$@"
