#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of the program, its tests,
# fuzz targets and benchmarks. Exits non-zero on any finding. Only findings are shown: the
# command run for each file and the count of warnings in headers it does not check ("N
# warnings generated.") are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tidy

# Runs run-clang-tidy with the arguments given, without the noise; gives its exit status, or
# 1 where it showed anything at all: clang-tidy reports a .clang-tidy that it cannot read and
# then runs its default checks, with an exit status of 0.
tidy() {
  local shown
  shown=$(mktemp)
  run-clang-tidy -quiet "$@" 2>&1 |
    sed -E -e '/^clang-tidy(-[0-9]+)? /d' \
      -e 's/[0-9]+ warnings?( and [0-9]+ errors?)? generated\.//' \
      -e '/^(\x1b\[[0-9;]*m|[[:space:]])*$/d' | tee "$shown"
  local status="${PIPESTATUS[0]}"
  if [ "$status" -eq 0 ] && [ -s "$shown" ]; then
    status=1
  fi
  rm -f "$shown"
  return "$status"
}

# The compile commands of a GCC configuration; clang reads the texts as UTF-8.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
tidy -p "$build" -j "$(nproc)" -extra-arg=-fexec-charset=UTF-8 \
  "^$(pwd)/(geography|calendar|encodings|tariff|dialogue|answer_text|call_log|report|bill_output|chart|program|tests|benchmarks)/"
# The fuzz targets, from the compile commands of the clang build that makes them.
if [ ! -f build/fuzz/CMakeCache.txt ]; then
  cmake --preset fuzz >/dev/null
fi
tidy -p build/fuzz -j "$(nproc)" "^$(pwd)/fuzz/"
