#!/usr/bin/env bash
# Configures (once) and builds the project into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${PLUMDECK_BUILD_DIR:-$root/build}"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${PLUMDECK_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" -j "${PLUMDECK_JOBS:-$(nproc)}"
