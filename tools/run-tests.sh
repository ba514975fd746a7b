#!/usr/bin/env bash
# Builds the whole project twice, once plainly and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (any error halts the test that hits it), and runs every test
# in both builds, then replays the fuzz corpora and fuzzes each target, and runs clang-tidy.
# Warnings are errors everywhere. Every check runs even when an earlier one failed; the last
# line counts them all: "N passed, M failed" (each ctest test, each fuzz target and the
# static analysis count once). The exit status is 0 only when none failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
passed=0
failed=0
failures=()

# Counts one check that passed or failed.
count() {
  local name=$1 status=$2
  if [ "$status" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$name")
  fi
}

# Runs ctest in a build directory and counts its tests one by one.
run_ctest() {
  local dir=$1 name=$2 summary total broken
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" </dev/null | tee "$dir/ctest.log"
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$dir/ctest.log")
  if [ -z "$summary" ]; then
    count "$name: ctest" 1
    return
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  broken=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - broken))
  failed=$((failed + broken))
  [ "$broken" = 0 ] || failures+=("$name: $broken ctest tests")
}

for variant in plain sanitized; do
  dir=build/test-$variant
  options=(-DTARIVO_WARNINGS_AS_ERRORS=ON)
  if [ "$variant" = sanitized ]; then
    options+=(-DTARIVO_SANITIZE=ON)
  fi
  echo "== $variant build"
  if cmake -S . -B "$dir" "${options[@]}" >/dev/null && cmake --build "$dir" -j "$jobs"; then
    run_ctest "$dir" "$variant build"
  else
    count "$variant build" 1
  fi
done

echo "== fuzzing"
for target in scanner program command_line moment call_log typed_answer; do
  tools/fuzz.sh "$target" 15
  count "fuzzing $target" $?
done
# The readers added later get less time each, to keep the whole suite inside its budget.
for target in call_log_reader text; do
  tools/fuzz.sh "$target" 8
  count "fuzzing $target" $?
done

echo "== static analysis"
tools/tidy.sh
count "clang-tidy" $?

echo
for failure in "${failures[@]}"; do
  echo "failed: $failure"
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
