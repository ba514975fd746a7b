#!/usr/bin/env bash
# The program allocates nothing of its own: over a whole run, the heap holds only the C
# library's stream buffers (standard input's and standard output's; standard output's alone
# when the call is given as options and nothing is read), whether it writes the report, the
# CSV table or the ranking, and under any locale: through pipes the locale is not even looked at
# (loading one costs the C library allocations of its own). With --bill, whatever the
# log's length, the heap holds standard output's buffer and the C library's record of the
# stream the log is read through: the file named, or the temporary file that keeps a log
# read from a pipe (a log is read in blocks of the program's own, unbuffered).
# Usage: heap_allocations.sh PROGRAM [SOURCE_DIR]
set -u
program=$1
source_dir=${2:-.}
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
# Runs the program on a log of calls fed as the first argument says (file, pipe or
# redirected); the count of allocations must be as expected.
expect_bill_allocations() {
  local expected=$1 locale=$2 feed=$3 usage
  shift 3
  local log=$source_dir/examples/calls.csv
  case $feed in
    file) usage=$(LC_ALL=$locale valgrind "$program" --bill "$log" "$@" 2>&1 >/dev/null </dev/null) ;;
    pipe) usage=$(cat "$log" | LC_ALL=$locale valgrind "$program" --bill - "$@" 2>&1 >/dev/null) ;;
    redirected) usage=$(LC_ALL=$locale valgrind "$program" --bill - "$@" 2>&1 >/dev/null <"$log") ;;
  esac
  usage=$(grep -o 'total heap usage: [0-9,]* allocs' <<<"$usage")
  if [ "$usage" != "total heap usage: $expected allocs" ]; then
    echo "under LC_ALL=$locale, the log from a $feed, with arguments '$*': $usage (expected $expected allocs)"
    failed=1
  fi
}
for locale in C C.UTF-8; do
  expect_bill_allocations 2 "$locale" file
  expect_bill_allocations 2 "$locale" file --csv
  expect_bill_allocations 2 "$locale" pipe --top 3
  expect_bill_allocations 1 "$locale" redirected
done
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
