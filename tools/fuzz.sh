#!/usr/bin/env bash
# Usage: tools/fuzz.sh TARGET SECONDS
# Builds the libFuzzer target TARGET (scanner, program, command_line, moment, call_log,
# call_log_reader, typed_answer or text) with clang, once, replays its seed corpus in fuzz/corpus/TARGET, then fuzzes
# it for SECONDS seconds.
# Exits non-zero on any finding; the input that caused it is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || [[ ! "$1" =~ ^(scanner|program|command_line|moment|call_log|call_log_reader|typed_answer|text)$ ]] ||
  [[ ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh scanner|program|command_line|moment|call_log|call_log_reader|typed_answer|text SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
build=build/fuzz

# Configured every time, so that a target added since the last build is known.
cmake --preset fuzz >/dev/null  # clang, in build/fuzz
cmake --build "$build" --target "${target}_fuzzer" -j "$(nproc)"

fuzzer=$build/fuzz/${target}_fuzzer
seeds=fuzz/corpus/$target
corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"

echo "== replaying the $target corpus"
"$fuzzer" -artifact_prefix="$findings/" "$seeds"/*

echo "== fuzzing $target for $seconds s"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" "$seeds"
