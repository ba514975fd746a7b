#!/usr/bin/env bash
# The logs people have: the example log as a spreadsheet exports it as "Unicode text" (UTF-16,
# little- or big-endian with its byte order mark, tab-separated, CR LF) and as tab-separated
# Shift-JIS text; and rewritten as a spreadsheet saves it (Shift-JIS, CR LF,
# the columns under their Japanese names in another order, full-width letters and blanks in
# the names, the date and the time in columns of their own, dates with slashes and without
# leading zeros, lengths as 0:01:15, 1分15秒 or 45秒) gives the same bills, as text and as
# CSV, as the log in its plain form.
# Usage: bill_log_forms.sh PROGRAM SOURCE_DIR
set -u
program=$(realpath "$1")
log=$(realpath "$2/examples/calls.csv")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

mkdir plain spreadsheet unicode-text unicode-text-big-endian tab-separated
cp "$log" plain/calls.csv
tabbed() { sed 's/,/\t/g; s/$/\r/' "$log"; }
{ printf '\xff\xfe'; tabbed | iconv -f UTF-8 -t UTF-16LE; } >unicode-text/calls.csv
{ printf '\xfe\xff'; tabbed | iconv -f UTF-8 -t UTF-16BE; } >unicode-text-big-endian/calls.csv
tabbed | iconv -f UTF-8 -t SHIFT_JIS >tab-separated/calls.csv
# start,calling_prefecture,called_prefecture,line,seconds,distance,called_group,phs_network,memo
awk -F, 'NR == 1 {
  print "ＰＨＳの網,　日付 ,時刻,発信地,着信地,通話先の種類,通話時間,距離,相手の会社,メモ"
  next
}
{
  split($1, startParts, " "); split(startParts[1], day, "-"); split(startParts[2], clock, ":")
  seconds = $5
  if (seconds ~ /\./) {
    length_ = seconds
  } else if (NR % 3 == 0) {
    length_ = sprintf("%d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60), seconds % 60)
  } else if (NR % 3 == 1 && seconds >= 60) {
    length_ = sprintf("%d分%d秒", int(seconds / 60), seconds % 60)
  } else {
    length_ = seconds "秒"
  }
  printf "%s,%d/%d/%d,%d:%s,%s,%s,%s,%s,%s,%s,%s\r\n", $8, day[1], day[2], day[3], clock[1],
    clock[2], $2, $3, $4, length_, $6, $7, $9
}' "$log" | iconv -f UTF-8 -t SHIFT_JIS >spreadsheet/calls.csv || failed=1

for options in "" "--csv" "--region kanto --top 5"; do
  # shellcheck disable=SC2086
  (cd plain && "$program" --bill calls.csv $options >out 2>err; echo $? >status)
  for form in spreadsheet unicode-text unicode-text-big-endian tab-separated; do
    # shellcheck disable=SC2086
    (cd $form && "$program" --bill calls.csv $options >out 2>err; echo $? >status)
    for file in out err status; do
      if ! cmp -s plain/$file $form/$file; then
        echo "with options '$options', the $form log gives another $file:"
        diff <(iconv -f SHIFT_JIS -t UTF-8 plain/$file) <(iconv -f SHIFT_JIS -t UTF-8 $form/$file) | head -20
        failed=1
      fi
    done
  done
  if [ "$(cat plain/status)" != 0 ]; then
    echo "with options '$options', the plain log was not billed: $(cat plain/status)"
    failed=1
  fi
done
exit $failed
