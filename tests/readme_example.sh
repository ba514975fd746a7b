#!/usr/bin/env bash
# Usage: tests/readme_example.sh SOURCE_DIR PROGRAM
# The report excerpt in README.md (its first fenced block) is what the program prints for
# the README's own scripted example, line for line; and the README's first example on the
# command line is, as it says, the same call. Likewise the ranking's excerpt (the fenced
# block after the README's example with --at) and the bills' excerpt (the fenced block after
# the README's --bill command) are what those commands print.
set -u
readme=$1/README.md
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lines of the first fenced block (``` or ~~~) after the first line that matches the
# pattern.
fenced_block_after() {
  awk -v pattern="$1" '
    !started && $0 ~ pattern { started = 1 }
    started && /^(```|~~~)$/ { if (inside) exit; inside = 1; next }
    inside { print }' "$readme"
}

# True when the excerpt is a run of whole lines of the output.
excerpt_of() {
  local excerpt=$1 output=$2 lines first
  lines=$(wc -l <"$excerpt")
  first=$(head -n 1 "$excerpt")
  grep -nxF -- "$first" "$output" | cut -d: -f1 | while read -r start; do
    if tail -n +"$start" "$output" | head -n "$lines" | cmp -s - "$excerpt"; then
      echo found
    fi
  done | grep -q found
}

bill_command='./build/tarivo --bill examples/calls.csv --utf-8'
if ! grep -qxF "    $bill_command" "$readme"; then
  echo "README.md has no example of --bill"
  exit 1
fi
fenced_block_after "^    ${bill_command//./\\.}\$" >"$work/bill_excerpt"
(cd "$1" && "$program" ${bill_command#./build/tarivo } >"$work/bill" 2>/dev/null)
if [ "$(wc -l <"$work/bill_excerpt")" -lt 10 ] || ! excerpt_of "$work/bill_excerpt" "$work/bill"; then
  echo "the excerpt in README.md after '$bill_command' is not what it prints"
  diff <(sed -n '4,20p' "$work/bill") "$work/bill_excerpt"
  exit 1
fi

at_example=$(grep -oE "^    printf '[0-9\\n]+' \| \./build/tarivo --at '[^']+' --utf-8 2>/dev/null$" "$readme" |
  head -n 1)
if [ -z "$at_example" ]; then
  echo "README.md has no example with --at"
  exit 1
fi
fenced_block_after "^${at_example//./\\.}\$" >"$work/ranking_excerpt"
at_answers=$(sed -E "s/^    printf '([^']*)'.*/\1/" <<<"$at_example")
moment=$(sed -E "s/.* --at '([^']*)'.*/\1/" <<<"$at_example")
printf "$at_answers" | "$program" --at "$moment" --utf-8 >"$work/ranking" 2>/dev/null
if [ "$(wc -l <"$work/ranking_excerpt")" -lt 5 ] || ! excerpt_of "$work/ranking_excerpt" "$work/ranking"; then
  echo "the ranking excerpt in README.md is not what the program prints for its example"
  exit 1
fi

fenced_block_after '^' >"$work/excerpt"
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
excerpt_of "$work/excerpt" "$work/report" && exit 0
lines=$(wc -l <"$work/excerpt")
echo "the excerpt in README.md is not what the program prints for the README's example:"
diff <(tail -n +4 "$work/report" | head -n "$lines") "$work/excerpt"
exit 1
