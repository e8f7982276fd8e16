#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test and playtest scenario.
# With --sanitize it does so under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

case "$*" in
    "") preset=release ;;
    --sanitize) preset=sanitize ;;
    *) echo "usage: test.sh [--sanitize]" >&2 && exit 2 ;;
esac

scripts/packages.sh --tests
if [[ $preset == sanitize ]]; then
    scripts/build.sh release assets
    export UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"
fi
scripts/build.sh "$preset" tests

echo "==> Testing build/$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
