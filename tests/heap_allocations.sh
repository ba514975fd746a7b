#!/usr/bin/env bash
# The program allocates nothing of its own: over a whole run, the heap holds only the C
# library's two stream buffers (standard input's and standard output's), whether it writes
# the report or the CSV table, and under any locale: through pipes the locale is not even
# looked at (loading one costs the C library allocations of its own).
# Usage: heap_allocations.sh PROGRAM
set -u
program=$1
failed=0
for locale in C C.UTF-8; do
  for options in "" "--csv"; do
    usage=$(printf '7\n27\n14\n2\n75\n' |
      LC_ALL=$locale valgrind "$program" $options 2>&1 >/dev/null |
      grep -o 'total heap usage: [0-9,]* allocs')
    if [ "$usage" != "total heap usage: 2 allocs" ]; then
      echo "under LC_ALL=$locale, with options '$options': $usage (expected 2 allocs)"
      failed=1
    fi
  done
done
exit $failed
