#!/usr/bin/env bash
# build.sh PRESET [--tests] TARGET...: configures build/PRESET if need be, and builds the targets.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
configure=()
if [[ $1 == --tests ]]; then
    shift
    grep -qs '^TIDELINE_TESTS:BOOL=ON' "build/$preset/CMakeCache.txt" || configure=(-DTIDELINE_TESTS=ON)
fi

if [[ ! -f build/$preset/build.ninja ]] || ((${#configure[@]} > 0)); then
    echo "==> Configuring build/$preset"
    cmake --preset "$preset" --log-level=WARNING "${configure[@]}"
fi
echo "==> Building build/$preset"
cmake --build "build/$preset" --target "$@"
