#!/usr/bin/env bash
# Runs the program on one transcript case and compares what it writes with the case's
# expected files:
#   CASE.in       the answers, fed on standard input
#   CASE.out      expected standard output (UTF-8; the program writes Shift-JIS, read as
#                 CP932 so that 0x5C stays a backslash)
#   CASE.err      expected standard error (likewise)
#   CASE.status   expected exit status as the shell sees it
#   CASE.args     optional: the command-line arguments, one per line (UTF-8)
#   CASE.args-encoding optional: "SHIFT_JIS" when the arguments are to be given to the
#                 program in Shift-JIS (converted from CASE.args)
#   CASE.in-encoding optional: "SHIFT_JIS" when standard input is to be given in Shift-JIS
#                 (converted from CASE.in)
#   CASE.encoding optional: "UTF-8" when the program writes UTF-8, which is compared as it is
#   CASE.locale   optional: the one locale (LC_ALL) to run under; without it the case runs
#                 twice, under C and under C.UTF-8, and must give the same bytes under both
#                 (through files and pipes the locale changes nothing the program writes)
#   CASE.streams  optional: one word saying how the streams are set up, when they are not
#                 plain files; a stream that is not a file has no expected file
#     stdout-full         standard output is /dev/full
#     stdout-closed       standard output is closed
#     stdout-read-only    standard output is open for reading only
#     stdout-size-limit   files may not grow beyond 4 KiB, and SIGXFSZ is ignored
#     stdout-reader-gone  standard output is a pipe whose reader has gone, and SIGPIPE is
#                         ignored
#     stdin-directory     standard input is a directory (CASE.in is not read)
#     stderr-full         standard error is /dev/full
#     stderr-closed       standard error is closed
# Where line 2 of CASE.out is the placeholder "<the copyright line: free wording>", the
# copyright line is not compared.
set -u
program=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

arguments=()
if [ -f "$case.args" ]; then
  if [ -f "$case.args-encoding" ]; then
    mapfile -t arguments < <(iconv -f UTF-8 -t "$(tr -d '[:space:]' <"$case.args-encoding")" "$case.args")
  else
    mapfile -t arguments <"$case.args"
  fi
fi
encoding=SHIFT_JIS
if [ -f "$case.encoding" ]; then
  encoding=$(tr -d '[:space:]' <"$case.encoding")
fi
streams=plain
if [ -f "$case.streams" ]; then
  streams=$(tr -d '[:space:]' <"$case.streams")
fi

locales=(C C.UTF-8)
if [ -f "$case.locale" ]; then
  locales=("$(tr -d '[:space:]' <"$case.locale")")
fi

# Runs the case under one locale; sets failed=1 on any difference.
run_case() {
  local locale=$1
  export LC_ALL=$locale
  in=$case.in
  if [ -f "$case.in-encoding" ]; then
    in=$work/in
    iconv -f UTF-8 -t "$(tr -d '[:space:]' <"$case.in-encoding")" "$case.in" >"$in"
  fi
  out=$work/out.raw
  err=$work/err.raw
  case $streams in
    plain) "$program" "${arguments[@]}" <"$in" >"$out" 2>"$err" ;;
    stdout-full) "$program" "${arguments[@]}" <"$in" >/dev/full 2>"$err" ;;
    stdout-closed) "$program" "${arguments[@]}" <"$in" >&- 2>"$err" ;;
    stdout-read-only) "$program" "${arguments[@]}" <"$in" 1</dev/null 2>"$err" ;;
    stdout-size-limit)
      (
        ulimit -f 4
        trap '' XFSZ
        exec "$program" "${arguments[@]}" <"$in" >"$out" 2>"$err"
      )
      ;;
    stdout-reader-gone)
      (
        trap '' PIPE
        exec 3> >(exit 0)
        wait $!
        exec "$program" "${arguments[@]}" <"$in" 1>&3 3>&- 2>"$err"
      )
      ;;
    stdin-directory) "$program" "${arguments[@]}" </ >"$out" 2>"$err" ;;
    stderr-full) "$program" "${arguments[@]}" <"$in" >"$out" 2>/dev/full ;;
    stderr-closed) "$program" "${arguments[@]}" <"$in" >"$out" 2>&- ;;
    *)
      echo "unknown stream setup: $streams"
      exit 1
      ;;
  esac
  status=$?

  failed=0
  for stream in out err; do
    if [ -f "$case.$stream" ]; then
      if ! iconv -f "$encoding" -t UTF-8 "$work/$stream.raw" >/dev/null; then
        echo "standard $stream is not valid $encoding"
        failed=1
      fi
      # CP932 reads Shift-JIS as a terminal does, with 0x5C a backslash (not a yen sign).
      from=$encoding
      [ "$encoding" = SHIFT_JIS ] && from=CP932
      iconv -f "$from" -t UTF-8 "$work/$stream.raw" >"$work/$stream" 2>/dev/null
    fi
  done

  if [ -f "$case.out" ]; then
    expected_out=$case.out
    if [ "$(sed -n 2p "$case.out")" = "<the copyright line: free wording>" ]; then
      sed '2d' "$case.out" >"$work/expected_out"
      sed -i '2d' "$work/out"
      expected_out=$work/expected_out
    fi
    diff -u "$expected_out" "$work/out" || { echo "standard output differs"; failed=1; }
  fi
  if [ -f "$case.err" ]; then
    diff -u "$case.err" "$work/err" || { echo "standard error differs"; failed=1; }
  fi
  expected_status=$(tr -d '[:space:]' <"$case.status")
  if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    failed=1
  fi
  unset LC_ALL
}

failed=0
for locale in "${locales[@]}"; do
  before=$failed
  failed=0
  run_case "$locale"
  if [ "$failed" != 0 ]; then
    echo "(under LC_ALL=$locale)"
  fi
  failed=$((failed | before))
done
exit $failed
