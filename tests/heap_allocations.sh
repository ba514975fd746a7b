#!/usr/bin/env bash
# The program allocates nothing of its own: over a whole run, the heap holds only the C
# library's stream buffers (standard input's and standard output's; standard output's alone
# when the call is given as options and nothing is read), whether it writes the report, the
# CSV table or the ranking, and under any locale: through pipes the locale is not even looked at
# (loading one costs the C library allocations of its own).
# Usage: heap_allocations.sh PROGRAM
set -u
program=$1
failed=0
# Runs the program under valgrind; the count of allocations must be as expected.
expect_allocations() {
  local expected=$1 locale=$2
  shift 2
  local usage
  usage=$(printf '7\n27\n14\n2\n75\n' |
    LC_ALL=$locale valgrind "$program" "$@" 2>&1 >/dev/null |
    grep -o 'total heap usage: [0-9,]* allocs')
  if [ "$usage" != "total heap usage: $expected allocs" ]; then
    echo "under LC_ALL=$locale, with arguments '$*': $usage (expected $expected allocs)"
    failed=1
  fi
}
for locale in C C.UTF-8; do
  expect_allocations 2 "$locale"
  expect_allocations 2 "$locale" --csv
  expect_allocations 1 "$locale" -f osaka -t tokyo -l mobile -s 75
  expect_allocations 1 "$locale" -f osaka -t tokyo -l mobile -s 75 --csv
  # The plans ranked for a moment, as text or as CSV.
  expect_allocations 2 "$locale" --at '1999-12-23 21:30'
  expect_allocations 1 "$locale" -f osaka -t tokyo -l mobile -s 75 --at now --top 3 --csv
done
exit $failed
