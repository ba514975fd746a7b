#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of the program, its tests,
# fuzz targets and benchmarks. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tidy
# The compile commands of a GCC configuration; clang reads the texts as UTF-8.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-fexec-charset=UTF-8 \
  "^$(pwd)/(calendar|driver|geography|report|tariff|tests|benchmarks)/"
# The fuzz targets, from the compile commands of the clang build that makes them.
if [ ! -f build/fuzz/CMakeCache.txt ]; then
  cmake --preset fuzz >/dev/null
fi
run-clang-tidy -quiet -p build/fuzz -j "$(nproc)" "^$(pwd)/fuzz/"
