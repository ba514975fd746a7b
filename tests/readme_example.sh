#!/usr/bin/env bash
# Usage: tests/readme_example.sh SOURCE_DIR PROGRAM
# The report excerpt in README.md (its only block fenced with ```) is what the program
# prints for the README's own scripted example, line for line; and the README's first
# example on the command line is, as it says, the same call. Likewise the ranking's excerpt
# (fenced with ~~~) for the README's example with --at.
set -u
readme=$1/README.md
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed -n '/^```$/,/^```$/{/^```$/d;p}' "$readme" >"$work/excerpt"
if [ "$(wc -l <"$work/excerpt")" -lt 10 ]; then
  echo "README.md has no report excerpt"
  exit 1
fi
answers=$(grep -oE "printf '[0-9\\n]+' \| \./build/tarivo --utf-8 2>/dev/null" "$readme" |
  head -n 1 | sed -E "s/^printf '([^']*)'.*/\1/")
if [ -z "$answers" ]; then
  echo "README.md has no scripted example with --utf-8"
  exit 1
fi
# The answers are a printf format, as in the README.
printf "$answers" | "$program" --utf-8 >"$work/report" 2>/dev/null
options=$(grep -oE '^    \./build/tarivo --from=[a-z]+ --to=[a-z]+ --line=[a-z]+ --seconds=[0-9]+$' "$readme" |
  head -n 1 | sed 's|^    ./build/tarivo ||')
if [ -z "$options" ]; then
  echo "README.md has no example with the call on the command line"
  exit 1
fi
# shellcheck disable=SC2086
if ! "$program" $options --utf-8 </dev/null 2>/dev/null | cmp -s - "$work/report"; then
  echo "README.md's example '$options' is not the same call as its scripted example"
  exit 1
fi
# True when the file $1 is a run of whole lines of the file $2.
is_run_of_lines() {
  local lines first
  lines=$(wc -l <"$1")
  first=$(head -n 1 "$1")
  grep -nxF -- "$first" "$2" | cut -d: -f1 | while read -r start; do
    if tail -n +"$start" "$2" | head -n "$lines" | cmp -s - "$1"; then
      echo found
    fi
  done | grep -q found
}
# The ranking's excerpt (the block fenced with ~~~) is what the program prints for the
# README's example with --at.
sed -n '/^~~~$/,/^~~~$/{/^~~~$/d;p}' "$readme" >"$work/ranking-excerpt"
at_example=$(grep -oE "^    printf '[0-9\\n]+' \| \./build/tarivo --at '[^']+' --utf-8 2>/dev/null$" "$readme" |
  head -n 1)
if [ "$(wc -l <"$work/ranking-excerpt")" -lt 5 ] || [ -z "$at_example" ]; then
  echo "README.md has no example with --at and its excerpt"
  exit 1
fi
at_answers=$(sed -E "s/^    printf '([^']*)'.*/\1/" <<<"$at_example")
moment=$(sed -E "s/.* --at '([^']*)'.*/\1/" <<<"$at_example")
printf "$at_answers" | "$program" --at "$moment" --utf-8 >"$work/ranking" 2>/dev/null
if ! is_run_of_lines "$work/ranking-excerpt" "$work/ranking"; then
  echo "the ranking excerpt in README.md is not what the program prints for its example"
  exit 1
fi
# The excerpt must be a run of whole lines of the report.
lines=$(wc -l <"$work/excerpt")
first=$(head -n 1 "$work/excerpt")
grep -nxF -- "$first" "$work/report" | cut -d: -f1 | while read -r start; do
  if tail -n +"$start" "$work/report" | head -n "$lines" | cmp -s - "$work/excerpt"; then
    echo found
  fi
done | grep -q found && exit 0
echo "the excerpt in README.md is not what the program prints for the README's example:"
diff <(tail -n +4 "$work/report" | head -n "$lines") "$work/excerpt"
exit 1
