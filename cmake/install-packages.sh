#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail
mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$(dirname "$0")/../packages.txt")

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Make sure that your system's versions of these packages are installed:" >&2
    echo "  ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
