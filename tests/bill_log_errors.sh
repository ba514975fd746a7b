#!/usr/bin/env bash
# Logs of calls that cannot be read: for each bad record (up to 20, then how many more), the
# program writes one line on standard error that names the file, the line of the record, the
# column and what is wrong, writes nothing on standard output, and ends with status 1. The lines are compared in UTF-8 (-u).
# Usage: bill_log_errors.sh PROGRAM
set -u
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# Runs the program on the log FILE ("-": the file log, on standard input) and compares what
# it writes with the expected error line.
check() {
  local file=$1 expected=$2 status
  if [ "$file" = - ]; then
    "$program" -u --bill - <log >out 2>err
  else
    "$program" -u --bill "$file" >out 2>err
  fi
  status=$?
  if [ "$(cat err)" != "$expected" ] || [ -s out ] || [ "$status" != 1 ]; then
    echo "log: $(head -c 200 "${file/#-/log}" 2>/dev/null | cat -v)"
    echo "expected: $expected"
    echo "got:      $(cat err) (status $status, $(wc -c <out) bytes of output)"
    failed=1
  fi
}

# A log whose lines are the arguments, on standard input.
expect() {
  local expected=$1
  shift
  printf '%s\n' "$@" >log
  check - "$expected"
}

h='start,calling_prefecture,called_prefecture,line,seconds'
ok='1999-12-01 10:00,東京,大阪,携帯,60'
hd="$h,distance,called_group,phs_network"
okd="$ok,,,"

# The file as a whole.
: >log
check - '標準入力: 通話の記録がありません (1行目に列名、2行目から1行に1件の通話)'
expect '標準入力: 通話の記録がありません (1行目に列名、2行目から1行に1件の通話)' '' "$h" ''
check no/such.csv 'no/such.csv: 開けません (No such file or directory)'
check / '/: 読めません (Is a directory)'
printf '%s\n' "$h" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" "$ok" \
  "$ok" "$ok" "$ok" '1999-12-01 10:00,東京,大坂,携帯,60' >calls.csv
check calls.csv "calls.csv:17: called_prefecture: 都道府県名が分かりません: '大坂' (大阪府?)"
{ printf '\xef\xbb\xbf%s\n%s\n' "$h" "$ok"; printf '%s\n' "$ok" | iconv -t SHIFT_JIS; } >log
check - '標準入力:3: UTF-8のBOMで始まっていますが、この行は正しいUTF-8ではありません'
{ printf '%s\n' "$h" "$ok" | iconv -t SHIFT_JIS; printf '%s\n' "$ok"; } >log
check - "標準入力:3: calling_prefecture: ファイルをShift-JISとして読んでいますが、この値はUTF-8です: '東京'"

# The header.
wanted='必要な列は start (開始日時) か date (日付) と time (時刻)、calling_prefecture (発信地)、called_prefecture (着信地)、line (通話先の種類)、seconds (通話時間)'
expect "標準入力:2: seconds: この列がありません ($wanted。列名の行は 'start,calling_prefecture,called_prefecture,line'、ファイルはUTF-8、区切りはカンマとして読みました)" \
  '' 'start,calling_prefecture,called_prefecture,line'
# Every column missing, named at once; a start beside a date or a time, refused.
expect "標準入力:1: called_prefecture, line, seconds: この列がありません ($wanted。列名の行は 'start,calling_prefecture'、ファイルはUTF-8、区切りはカンマとして読みました)" \
  'start,calling_prefecture'
expect '標準入力:1: start, date, time: start (開始日時) と date (日付)・time (時刻) のどちらかにしてください' \
  "$h,date,time" "$ok,1999-12-01,10:00"
printf '%s\n' '日付,発信地,着信地,通話先の種類,通話時間' "$ok" | iconv -t SHIFT_JIS >log
check - "標準入力:1: time: この列がありません ($wanted。列名の行は '日付,発信地,着信地,通話先の種類,通話時間'、ファイルはShift-JIS、区切りはカンマとして読みました)"
expect "標準入力:1: 1行目が列名ではなく、日付のある通話の記録です。1行目に列名を書いてください ($wanted)" \
  "$ok" "$ok"
expect '標準入力:1: line: 同じ名前の列が2つあります' "$h,Line" "$ok,携帯"
# A header that cannot be matched shows how the file was read: its encoding, its separator,
# the header with a tab as \t and bytes that are no character as \xNN; NUL bytes without a
# byte order mark are named as probably UTF-16.
printf 'a\tb\xff\n1\t2\n' >log
check - "標準入力:1: start, calling_prefecture, called_prefecture, line, seconds: この列がありません ($wanted。列名の行は 'a\\tb\\xFF'、ファイルはShift-JIS、区切りはタブとして読みました)"
printf 's\0t\0a\0r\0t\0\n\0' >log
check - "標準入力:1: start, calling_prefecture, called_prefecture, line, seconds: この列がありません ($wanted。列名の行は 's\\x00t\\x00a\\x00r\\x00t\\x00'、ファイルはUTF-8、区切りはカンマとして読みました。NULを含むので、BOMのないUTF-16かもしれません)"
# A UTF-16 log whose UTF-16 is broken.
{ printf '\xff\xfe'; printf '%s\n%s\n' "$h" "$ok" | iconv -t UTF-16LE; printf '\x00\xd8\x41\x00'; } >log
check - '標準入力:3: UTF-16のBOMで始まっていますが、この行は正しいUTF-16ではありません'
# A line past the limit ends the reading at once, however long the rest.
head -c 3000000 /dev/zero >log
check - '標準入力:1: 行が長すぎます (1048576バイトまで)。この行から先は読みません'
"$program" -u --bill /dev/zero >out 2>err &
reader=$!
for _ in $(seq 100); do
  kill -0 $reader 2>/dev/null || break
  sleep 0.1
done
if kill -0 $reader 2>/dev/null; then
  kill $reader
  echo "--bill /dev/zero still reads after 10 s"
  failed=1
elif [ "$(cat err)" != '/dev/zero:1: 行が長すぎます (1048576バイトまで)。この行から先は読みません' ]; then
  echo "--bill /dev/zero: $(cat err)"
  failed=1
fi
expect '標準入力:1: 列が多すぎます (64列まで)' "$(printf 'x,%.0s' {1..64})$h"

# Records that are not well-formed CSV.
expect '標準入力:3: 値が4個あります (列名は5個)' "$h" "$ok" '1999-12-01 10:00,東京,大阪,携帯'
expect '標準入力:2: 値が6個あります (列名は5個)' "$h" "$ok,"
expect '標準入力:2: 1列目: " で始まらない値の中に " があります (" を含む値は全体を " で囲み、中の " は "" と書きます)' \
  "memo,$h" "a\"b,$ok"
expect '標準入力:2: calling_prefecture: " で閉じた値の後に , や改行以外の文字があります' \
  "$h" '1999-12-01 10:00,"東京"都,大阪,携帯,60'
expect '標準入力:3: seconds: " で始まった値が閉じないままファイルが終わっています' \
  "$h" "$ok" '1999-12-01 10:00,東京,大阪,携帯,"60' '' 'more'
expect '標準入力:2: called_prefecture: 値が長すぎます (256バイトまで)' \
  "$h" "1999-12-01 10:00,東京,$(printf 'x%.0s' {1..300}),携帯,60"

# Values.
expect "標準入力:2: start: 日付と時刻ではありません (例: 1999-12-23 21:30): 'now'" \
  "$h" 'now,東京,大阪,携帯,60'
expect "標準入力:2: start: 日付と時刻ではありません (例: 1999-12-23 21:30): '休日 21:30'" \
  "$h" '休日 21:30,東京,大阪,携帯,60'
expect "標準入力:2: start: その日付は暦にありません: '1999-02-29 10:00'" \
  "$h" '1999-02-29 10:00,東京,大阪,携帯,60'
expect "標準入力:2: start: 日付は 1970-01-01 から 2050-12-31 までです: '1969-12-31 23:59'" \
  "$h" '1969-12-31 23:59,東京,大阪,携帯,60'
expect "標準入力:2: start: 時刻は 0:00 から 23:59 までの 時:分 です: '1999-12-01 24:00'" \
  "$h" '1999-12-01 24:00,東京,大阪,携帯,60'
expect "標準入力:2: start: 時刻がありません: '1999-12-01'" "$h" '1999-12-01,東京,大阪,携帯,60'
expect "標準入力:2: start: 値が空です: ''" "$h" ',東京,大阪,携帯,60'
expect '標準入力:2: calling_prefecture: 都道府県名がありません' "$h" '1999-12-01 10:00,,大阪,携帯,60'
expect "標準入力:2: calling_prefecture: 都道府県は番号ではなく名前で指定してください: '13' は質問の一覧では山梨県、都道府県コードでは東京都です" \
  "$h" '1999-12-01 10:00,13,大阪,携帯,60'
expect "標準入力:2: line: 通話先の種類が分かりません: 'ファクス' (一般加入電話・固定電話・固定・fixed・landline、携帯電話・携帯・ケータイ・mobile・cell・cellphone、PHS または 1-3)" \
  "$h" '1999-12-01 10:00,東京,大阪,ファクス,60'
expect "標準入力:2: seconds: 通話時間として読めません: '1,000' (秒数 75、10.2 か、分と秒 1:15、1分15秒、時分秒 0:01:15、1時間2分3秒 で指定してください)" \
  "$h" '1999-12-01 10:00,東京,大阪,携帯,"1,000"'
expect "標準入力:2: seconds: 通話時間は 0 より長くしてください: '0'" "$h" '1999-12-01 10:00,東京,大阪,携帯,0'
expect "標準入力:2: seconds: 通話時間が最長の31622400秒 (366日) を超えています: '31622400.2'" \
  "$h" '1999-12-01 10:00,東京,大阪,携帯,31622400.2'
expect "標準入力:3: distance: 近距離 か それ以外 です: '遠距離'" "$hd" "$okd" '1999-12-01 10:00,東京,大阪,固定,60,遠距離,,'
expect "標準入力:2: called_group: 携帯電話の会社のグループ名 (NTTドコモ、セルラー、IDO(日本移動通信)、ツーカー(ツーカーセルラー)、J-フォン(旧デジタルホン)、J-フォン(旧デジタルツーカー)) です: 'ドコモ'" \
  "$hd" '1999-12-01 10:00,東京,大阪,携帯,60,,ドコモ,'
expect "標準入力:2: phs_network: 依存網 か 独自網 です: 'アステル'" "$hd" '1999-12-01 10:00,東京,大阪,PHS,60,,,アステル'

# Japanese column names, and a start from a date and a time column.
expect "標準入力:3: 時刻: 時刻は 0:00 から 23:59 までの 時:分 です: '1999/12/2 25:00'" \
  '日付,時刻,発信地,着信地,通話先の種類,通話時間' '1999/12/1,9:00,東京,大阪,携帯,1:15' \
  '1999/12/2,25:00,東京,大阪,携帯,1時間'

# A record's fault names the column by the header's own word.
expect "標準入力:2: 通話時間: 通話時間として読めません: '75x' (秒数 75、10.2 か、分と秒 1:15、1分15秒、時分秒 0:01:15、1時間2分3秒 で指定してください)" \
  '開始日時,発信地,着信地,通話先の種類,通話時間' '1999-12-01 10:00,東京,大阪,携帯,75x'

# A closed standard input is a read error, not an empty log.
"$program" -u --bill - <&- >out 2>err
if [ $? != 1 ] || ! grep -q '^標準入力: 読めません (' err; then
  echo "--bill - with standard input closed: $(cat err)"
  failed=1
fi

# Every faulty record is named, up to 20, and the others counted; the good ones in between
# are read on.
{
  echo "$h"
  expected=()
  for line in $(seq 2 46); do
    if [ $((line % 3)) = 0 ]; then
      echo "$ok"
    else
      echo "1999-12-01 10:00,東京,大阪,携帯,${line}x"
      expected+=("標準入力:$line: seconds: 通話時間として読めません: '${line}x' (秒数 75、10.2 か、分と秒 1:15、1分15秒、時分秒 0:01:15、1時間2分3秒 で指定してください)")
    fi
  done
} >log
[ ${#expected[@]} = 30 ] || echo "the log has ${#expected[@]} faulty records, not 30"
check - "$(printf '%s\n' "${expected[@]:0:20}")
...ほかに誤りのある記録が10件あります"

exit $failed
