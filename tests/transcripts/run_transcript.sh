#!/usr/bin/env bash
# Runs the program on one transcript case and compares what it writes with the case's
# expected files:
#   CASE.in      the answers, fed on standard input
#   CASE.out     expected standard output (UTF-8; the program writes Shift-JIS)
#   CASE.err     expected standard error (likewise)
#   CASE.status  expected exit status as the shell sees it
# Where line 2 of CASE.out is the placeholder "<the copyright line: free wording>", the
# copyright line is not compared.
set -u
program=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" <"$case.in" >"$work/out.sjis" 2>"$work/err.sjis"
status=$?

failed=0
for stream in out err; do
  if ! iconv -f SHIFT_JIS -t UTF-8 "$work/$stream.sjis" >"$work/$stream"; then
    echo "standard $stream is not valid Shift-JIS"
    failed=1
  fi
done

expected_out=$case.out
if [ "$(sed -n 2p "$case.out")" = "<the copyright line: free wording>" ]; then
  sed '2d' "$case.out" >"$work/expected_out"
  sed -i '2d' "$work/out"
  expected_out=$work/expected_out
fi
diff -u "$expected_out" "$work/out" || { echo "standard output differs"; failed=1; }
diff -u "$case.err" "$work/err" || { echo "standard error differs"; failed=1; }
expected_status=$(tr -d '[:space:]' <"$case.status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
exit $failed
