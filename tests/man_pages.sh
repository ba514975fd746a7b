#!/usr/bin/env bash
# Usage: tests/man_pages.sh SOURCE_DIR PROGRAM
# Renders the English and the Japanese manual page with groff (all warnings on) and with
# man -l as a reader would, and fails on any warning or error either tool writes. Then
# checks that the rendered pages name the version the program gives and every option its
# usage text lists, so the pages cannot silently fall behind the program.
set -u
source_dir=$1
program=$2
english=$source_dir/man/tarivo.1
japanese=$source_dir/man/ja/tarivo.1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in groff man iconv locale; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is needed to check the manual pages"
    exit 1
  fi
done
# Without a UTF-8 locale, groff and man count a Japanese character as one column and the
# line breaking of the Japanese page goes unchecked.
if ! locale -a | grep -qixE 'c\.utf-?8'; then
  echo "the C.UTF-8 locale is needed to check the manual pages"
  exit 1
fi

failed=0
# Runs a command with a clean environment and the given extra variables; its standard
# error must be empty and its status 0. Standard output goes to $work/out.
check() {
  local what=$1
  shift
  env -i PATH="$PATH" HOME="$work" "$@" >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
    echo "$what: status $status"
    cat "$work/err"
    failed=1
  fi
}
# The rendered page (in $work/out) must contain the text.
expect() {
  local what=$1 text=$2
  if ! grep -qF -- "$text" "$work/out"; then
    echo "$what: no \"$text\" in the rendered page"
    failed=1
  fi
}

# groff itself, every warning enabled. The English page is plain ASCII and must format on
# any device; the Japanese page is UTF-8 (preconv), for a UTF-8 device, with and without
# the Japanese line-breaking rules of ja.tmac. A Japanese line breaks only where the page
# allows it, so a UTF-8 locale makes groff count each Japanese character as two columns.
if LC_ALL=C grep -n '[^[:print:][:space:]]' "$english"; then
  echo "the English page must be plain ASCII"
  failed=1
fi
check "groff, English page" groff -man -ww -z "$english"
check "groff -Tutf8, English page" LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$english"
check "groff -Kutf8 -Tutf8, Japanese page" \
  LC_ALL=C.UTF-8 groff -Kutf8 -Tutf8 -man -ww -z "$japanese"
check "groff -Kutf8 -Tutf8 -mja, Japanese page" \
  LC_ALL=C.UTF-8 groff -Kutf8 -Tutf8 -mja -man -ww -z "$japanese"

# man as a reader runs it, with its own preprocessing and device choice, every groff
# warning enabled as well. No locale (as on CI) and a UTF-8 locale for the English page;
# a UTF-8 locale for the Japanese page.
reader=(MANWIDTH=80 MANROFFOPT=-ww MAN_DISABLE_SECCOMP=1)
check "man -l without a locale, English page" "${reader[@]}" man -l "$english"
expect "man -l without a locale, English page" "EXIT STATUS"
check "man -l in C.UTF-8, English page" "${reader[@]}" LANG=C.UTF-8 man -l "$english"
cp "$work/out" "$work/english.txt"
check "man -l in C.UTF-8, Japanese page" "${reader[@]}" LANG=C.UTF-8 man -l "$japanese"
expect "man -l in C.UTF-8, Japanese page" "終了ステータス"
cp "$work/out" "$work/japanese.txt"

# The Japanese page never breaks a line inside "Shift-JIS", at any width a reader may have
# (at the narrowest, groff may warn of lines it cannot break: not checked here).
for width in $(seq 40 3 120); do
  env -i PATH="$PATH" HOME="$work" MANWIDTH=$width MAN_DISABLE_SECCOMP=1 LANG=C.UTF-8 \
    man -l "$japanese" >"$work/out" 2>/dev/null </dev/null
  if ! grep -qF "終了ステータス" "$work/out"; then
    echo "man -l did not render the Japanese page at $width columns"
    failed=1
  elif grep -nE 'Shift[-‐−]?$' "$work/out"; then
    echo "the Japanese page at $width columns breaks a line inside Shift-JIS"
    failed=1
  fi
done

# Both pages against the program: its version, and every option of its usage text.
version=$(LC_ALL=C "$program" --version </dev/null | iconv -f CP932 -t UTF-8 | awk '{print $2}')
LC_ALL=C "$program" --help </dev/null | iconv -f CP932 -t UTF-8 >"$work/usage"
mapfile -t options < <(grep -oE '^  (-[[:alnum:]], |    )--[[:alnum:]-]+' "$work/usage" | sed 's/^ *//')
if [ "${#options[@]}" -lt 10 ]; then
  echo "found only ${#options[@]} options in the usage text"
  failed=1
fi
for page in english japanese; do
  cp "$work/$page.txt" "$work/out"
  expect "$page page" "tarivo ${version#v}"
  for option in "${options[@]}"; do
    expect "$page page" "$option"
  done
done
exit $failed
