#!/usr/bin/env bash
# Usage: tests/terminal.sh PROGRAM
# Runs the program without options, under a UTF-8 locale, on a real pseudo-terminal (a
# private, detached tmux server with a fixed window size) and answers like a person at the
# keyboard: each answer is typed only once its question is on the screen, so a prompt or a
# banner left in a buffer shows up as a timeout. Then checks that the screen holds the menu,
# the prompts with the typed answers, the report's first lines in readable Japanese and
# exit status 0: a terminal gets UTF-8 from the locale alone.
set -u
program=$(realpath "$1")

if ! command -v tmux >/dev/null; then
  echo "tmux is needed to run the program on a terminal"
  exit 1
fi

# tmux and the program read the locale from here: a UTF-8 one, whatever the caller's (CI has
# none).
unset LANGUAGE LC_CTYPE
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset TMUX
work=$(mktemp -d "${TMPDIR:-/tmp}/tarivo-terminal.XXXXXX")
# A configuration of our own (none of the user's) that keeps all the program writes.
echo "set-option -g history-limit 10000" >"$work/tmux.conf"
tmux_() {
  tmux -S "$work/socket" -f "$work/tmux.conf" -u "$@"
}
trap 'tmux_ kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

# Everything the pane has shown, history included.
screen() {
  tmux_ capture-pane -p -N -S - -E - -t tarivo
}

# The last line of the screen that is not blank: where the cursor is.
last_line() {
  screen | sed '/^ *$/d' | tail -n 1
}

# Waits up to 10 s until the last line ends with the text ("at-cursor") or until any line
# holds it ("anywhere").
wait_for() {
  local where=$1 text=$2
  for _ in $(seq 100); do
    case $where in
      at-cursor) [[ "$(last_line)" == *"$text" ]] && return 0 ;;
      anywhere) screen | grep -qF -- "$text" && return 0 ;;
    esac
    sleep 0.1
  done
  echo "timed out waiting for \"$text\" on the screen; it shows:"
  screen | sed '/^ *$/d' | tail -n 20
  exit 1
}

# Waits for the prompt, checks the banner is on the screen already, and types the answer.
answer() {
  local prompt=$1 reply=$2
  wait_for at-cursor "$prompt"
  if ! screen | grep -qxF "携帯電話版tarivo(仮称) v0.0.16+ratebook.lib 19991206 "; then
    echo "the banner is not on the screen when \"$prompt\" asks"
    exit 1
  fi
  tmux_ send-keys -t tarivo -l -- "$reply"
  tmux_ send-keys -t tarivo Enter
}

# The pane outlives the program long enough to be read, and no longer: should this script
# be killed before it can stop the server, the server ends by itself.
if ! tmux_ new-session -d -s tarivo -x 160 -y 60 -- \
  sh -c '"$0"; echo "tarivo-status=$?"; exec sleep 300' "$program" </dev/null; then
  echo "tmux could not start"
  exit 1
fi

answer "どの地域(1-11)? " 7
answer "発信元の都道府県? " 27
answer "電話をかける先の都道府県? " 14
answer "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? " 2
answer "通話時間は何秒? " 75
wait_for anywhere "tarivo-status="

screen >"$work/screen"
failed=0
# Whole lines of the screen, in this order.
expected=(
  "携帯電話版tarivo(仮称) v0.0.16+ratebook.lib 19991206 "
  "Copyright (C) 1999-2026 tarivo 開発チーム"
  "指定した地域で営業している会社について料金を比較します。"
  "7.関西 (滋賀 京都 大阪 奈良 和歌山 兵庫)"
  "どの地域(1-11)? 7"
  "25:滋賀県    26:京都府    27:大阪府    28:奈良県    29:和歌山県  30:兵庫県    "
  "発信元の都道府県? 27"
  "電話をかける先の都道府県? 14"
  "通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? 2"
  "通話時間は何秒? 75"
  "関西で営業している会社"
  "        NTTドコモ関西"
  "        関西セルラー"
  "について、大阪府から東京都の携帯電話への1分15秒(75秒)間の"
  "通話料金を表示します(単位:円)。"
  "●NTTドコモ関西"
  "プランA                       基本使用料 4500円"
  "  [平日昼間][平日夜間]    [休日]    [深夜]"
  "         50        30        30        20"
  "  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。"
  "tarivo-status=0"
)
line=0
for text in "${expected[@]}"; do
  found=$(tail -n +"$((line + 1))" "$work/screen" | grep -nxF -m 1 -- "$text" | cut -d: -f1)
  if [ -z "$found" ]; then
    echo "the screen does not show, where expected, the line \"$text\""
    failed=1
  else
    line=$((line + found))
  fi
done
if [ "$failed" != 0 ]; then
  echo "the screen:"
  sed '/^ *$/d' "$work/screen"
fi
exit $failed
