#!/usr/bin/env bash
# Configures (once) and builds the project into build/: the given targets, or everything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${PLUMDECK_BUILD_DIR:-$root/build}"
# The artwork's icon set, pinned in package-lock.json; installed again when the lock changes.
if [[ ! -f "$root/node_modules/.package-lock.json" || "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]]; then
    (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
stamp="$build/.configured"
# Further -D options for this folder (e.g. the sanitizer build of scripts/test), one word each.
read -r -a options <<< "${PLUMDECK_CMAKE_OPTIONS:-}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${PLUMDECK_BUILD_TYPE:-RelWithDebInfo}" "${options[@]}"
    touch "$stamp"
elif [[ ! -f "$stamp" || /var/lib/dpkg/status -nt "$stamp" ]]; then
    # Packages changed since: what was missing then (the benchmark library after scripts/run) is found now.
    cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
    touch "$stamp"
fi
cmake --build "$build" -j "${PLUMDECK_JOBS:-$(nproc)}" ${1:+--target "$@"}
