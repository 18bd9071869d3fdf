#!/usr/bin/env bash
# Installs the Debian packages of the given lists in this folder (default: packages.txt) that are
# missing; does nothing when all are there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lists=("${@:-packages.txt}")
wanted=()
for list in "${lists[@]}"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -vE '^\s*(#|$)' "$here/$list")
done
# One query for all: a second start stays quick.
mapfile -t installed < <(dpkg-query -W -f='${Status} ${Package}\n' "${wanted[@]}" 2>/dev/null \
    | sed -n 's/^install ok installed //p')
missing=()
for pkg in "${wanted[@]}"; do
    [[ " ${installed[*]} " == *" $pkg "* ]] || missing+=("$pkg")
done
# npm installs the artwork's icon set (scripts/lib/build.sh); any npm will do, else Debian's.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
