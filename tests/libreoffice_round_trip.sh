#!/usr/bin/env bash
# Usage: libreoffice_round_trip.sh PROGRAM SOURCE_DIR
# The example log as a real spreadsheet saves it: LibreOffice Calc (headless soffice
# --convert-to) opens examples/calls.csv and saves it as its Unicode text (UTF-16 with a byte
# order mark, tab-separated), as CSV in Shift-JIS and as CSV in UTF-8, once as Calc reads the
# log by default and once with its language Japanese. Each saved log gives the bills of the
# log itself, byte for byte, as text and as CSV. It fails, and never skips, without soffice.
# (soffice saves in one format a run: six runs, some 10 s in all.)
set -u
program=$(realpath "$1")
log=$(realpath "$2/examples/calls.csv")
if ! command -v soffice >/dev/null; then
  echo "soffice (Debian's libreoffice-calc-nogui) is needed to save the log as a spreadsheet does"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

mkdir original
cp "$log" original/calls.csv
# Calc's CSV filter options: separator, quote, character set (76 UTF-8, 64 Shift-JIS, 65535
# UTF-16), the line to begin at, the columns' formats, and the language (1041 Japanese).
formats=(
  "unicode-text txt:Text - txt - csv (StarCalc):9,34,65535,1"
  "shift-jis-csv csv:Text - txt - csv (StarCalc):44,34,64,1"
  "utf-8-csv csv:Text - txt - csv (StarCalc):44,34,76,1"
)
for language in default japanese; do
  infilter='Text - txt - csv (StarCalc):44,34,76,1'
  [ "$language" = japanese ] && infilter+=',,1041,false,true'
  for format in "${formats[@]}"; do
    name=${format%% *}
    if ! soffice --headless "-env:UserInstallation=file://$work/profile" --infilter="$infilter" \
      --convert-to "${format#* }" --outdir "$work/$language-$name" original/calls.csv \
      >"$work/soffice.log" 2>&1; then
      echo "soffice could not save the log as $name ($language):"
      cat "$work/soffice.log"
      failed=1
      continue
    fi
    saved=$(find "$work/$language-$name" -type f | head -n 1)
    if [ -z "$saved" ]; then
      echo "soffice saved nothing as $name ($language)"
      failed=1
      continue
    fi
    [ "$saved" = "$work/$language-$name/calls.csv" ] || mv "$saved" "$work/$language-$name/calls.csv"
  done
done

for options in "" "--csv"; do
  # shellcheck disable=SC2086
  (cd original && "$program" --bill calls.csv $options >out 2>err; echo $? >status)
  for saved in */; do
    saved=${saved%/}
    [ "$saved" = original ] || [ "$saved" = profile ] && continue
    # shellcheck disable=SC2086
    (cd "$saved" && "$program" --bill calls.csv $options >out 2>err; echo $? >status)
    for file in out err status; do
      if ! cmp -s original/$file "$saved/$file"; then
        echo "with options '$options', the log saved as $saved gives another $file:"
        diff <(iconv -f SHIFT_JIS -t UTF-8 original/$file) \
          <(iconv -f SHIFT_JIS -t UTF-8 "$saved/$file") | head -10
        failed=1
      fi
    done
  done
  if [ "$(cat original/status)" != 0 ]; then
    echo "with options '$options', the example log was not billed"
    failed=1
  fi
done
[ "$(find . -maxdepth 1 -type d -name '*-*' | wc -l)" = 6 ] || {
  echo "not every saved log was made"
  failed=1
}
exit $failed
