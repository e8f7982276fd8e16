#!/usr/bin/env bash
# Runs every fuzzer side by side for the given number of seconds (600 by default), each on one core, from the
# seeds here and what earlier runs found. What breaks a reader is kept in build/fuzz/artifacts/NAME; each run's
# report is in build/fuzz/logs/NAME.log.
set -euo pipefail
seconds=${1:-600}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz
fuzzers=(SaveBlockFuzz PreferencesFuzz SheetFuzz RemoteValuesFuzz ReplyFuzz SocketPacketFuzz)

mkdir -p "$build/logs"
# The save code syncs every file it writes, which a RAM disk makes cheap. Each fuzzing job leaves its data folder here.
export TMPDIR=$(mktemp -d /dev/shm/tideline-fuzz.XXXXXX)
trap 'rm -rf "$TMPDIR"' EXIT
for fuzzer in "${fuzzers[@]}"; do
    mkdir -p "$build/corpus/$fuzzer" "$build/artifacts/$fuzzer"
    # Fork mode goes on past a crash, so one run finds every fault; -malloc_limit_mb catches unbounded allocation.
    (cd "$build/artifacts/$fuzzer" && "$build/bin/$fuzzer" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        -max_len=16384 -artifact_prefix="$build/artifacts/$fuzzer/" \
        "$build/corpus/$fuzzer" "$root/tools/fuzz/seeds/$fuzzer" >"$build/logs/$fuzzer.log" 2>&1) &
done
wait
for fuzzer in "${fuzzers[@]}"; do
    echo "$fuzzer: $(grep -E '^#[0-9]+' "$build/logs/$fuzzer.log" | tail -1)"
    echo "  corpus $(ls "$build/corpus/$fuzzer" | wc -l) inputs, $(ls "$build/artifacts/$fuzzer" | wc -l) artifacts"
done
