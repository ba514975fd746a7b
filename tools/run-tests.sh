#!/usr/bin/env bash
# Builds the whole project twice, once plainly and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (any error halts the test that hits it), and runs every test
# in both builds, then replays the fuzz corpora and fuzzes each target for a minute, and
# runs clang-tidy.
# Warnings are errors everywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

for variant in plain sanitized; do
  dir=build/test-$variant
  options=(-DTARIVO_WARNINGS_AS_ERRORS=ON)
  if [ "$variant" = sanitized ]; then
    options+=(-DTARIVO_SANITIZE=ON)
  fi
  echo "== $variant build"
  cmake -S . -B "$dir" "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" </dev/null
done

echo "== fuzzing"
tools/fuzz.sh scanner 60
tools/fuzz.sh program 60
tools/fuzz.sh command_line 60

echo "== static analysis"
tools/tidy.sh
