#!/usr/bin/env bash
# Checks the sources against .clang-format and .clang-tidy, and exits non-zero when either finds something.
#   tools/lint.sh                 every C++ file the repository tracks
#   tools/lint.sh src/host tools  only the files below those folders
# Set LINT_JOBS to change how many files clang-tidy reads at once (3 by default). clang-tidy reads the compile
# database of the release build, which this configures when it is missing. It takes some twenty seconds of processor
# time a source file: src alone took 52 minutes at three at once, and the whole tree takes over an hour.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

folders=("$@")
[[ $# -gt 0 ]] || folders=(src tests tools)
jobs=${LINT_JOBS:-3}

mapfile -t files < <(git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")
[[ ${#files[@]} -gt 0 ]] || { echo "no C++ files below ${folders[*]}" >&2 && exit 2; }

echo "==> clang-format (${#files[@]} files)"
format_ok=1
clang-format --dry-run --Werror "${files[@]}" || format_ok=0

[[ -f build/release/compile_commands.json ]] || cmake --preset release >/dev/null

# GCC's precompiled headers and warning flags mean nothing to clang, so clang-tidy reads a copy of the database that
# includes the precompiled header's source instead and drops what clang does not know.
mkdir -p build/lint
python3 - build/release/compile_commands.json build/lint/compile_commands.json <<'EOF'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    command = entry["command"]
    command = re.sub(r"-include \S*cmake_pch\.hxx", "-include host/scene/Scene.h", command)
    command = re.sub(r" -Winvalid-pch| -Wno-restrict", "", command)
    entry["command"] = command
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF

# Only the sources the build compiles have flags; headers are checked through them.
pattern=$(printf '%s|' "${folders[@]}")
pattern="$PWD/(${pattern%|})/.*\\.cpp\$"
echo "==> clang-tidy (-j$jobs)"
tidy_ok=1
run-clang-tidy -quiet -p build/lint -j "$jobs" "$pattern" >build/lint/clang-tidy.log 2>&1 || tidy_ok=0
sed 's/\x1b\[[0-9;]*m//g' build/lint/clang-tidy.log | grep -E '^/.*(warning|error): ' | sed "s|^$PWD/||" |
    sort -u >build/lint/findings.txt || true
findings=$(wc -l <build/lint/findings.txt)
echo "$findings findings (build/lint/findings.txt; the whole output is in build/lint/clang-tidy.log)"
[[ $findings -eq 0 ]] || tidy_ok=0

[[ $format_ok == 1 && $tidy_ok == 1 ]]
