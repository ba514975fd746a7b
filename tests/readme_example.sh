#!/usr/bin/env bash
# Usage: tests/readme_example.sh SOURCE_DIR PROGRAM
# The report excerpt in README.md (its only fenced block) is what the program prints for
# the README's own scripted example, line for line.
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
