#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. --build-only stops before the start; every other option
# goes to the game (try --help).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

start=true
options=()
for option in "$@"; do
    if [[ $option == --build-only ]]; then start=false; else options+=("$option"); fi
done

"$root/scripts/packages.sh"
"$root/scripts/build.sh" release tideline playtest
if $start; then exec "$root/build/release/bin/tideline" "${options[@]}"; fi
