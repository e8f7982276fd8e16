#!/usr/bin/env bash
# build.sh PRESET TARGET...: configures build/PRESET and builds the targets.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
echo "==> Building build/$preset"
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build "build/$preset" --target "$@"
