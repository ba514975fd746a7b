#!/usr/bin/env bash
# Usage: tests/readme_example.sh SOURCE_DIR PROGRAM
# The report excerpt in README.md (its only fenced block) is what the program prints for
# the README's own scripted example, line for line; and the README's first example on the
# command line is, as it says, the same call.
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
