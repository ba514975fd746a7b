#!/usr/bin/env bash
# Usage: tests/terminal_answers.sh PROGRAM
# A person at a UTF-8 terminal answers the questions the way people do: a full-width digit
# first of all, a name where a number is asked, a length in minutes, a number out of range.
# A name or a length that reads one way only is taken, with one line under it saying as what;
# any other answer not taken is explained in one line, right under it, and the question asked
# again; the answers then give the very report that the same answers give through a pipe. Ctrl-D
# at a question ends the run with status 255 and leaves the shell's next line on a line of its
# own. The program runs on a real pseudo-terminal (a private, detached tmux server), its
# standard output going to a file.
set -u
program=$(realpath "$1")

if ! command -v tmux >/dev/null; then
  echo "tmux is needed to run the program on a terminal"
  exit 1
fi

unset LANGUAGE LC_CTYPE
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset TMUX TARIVO_ENCODING
work=$(mktemp -d "${TMPDIR:-/tmp}/tarivo-terminal-answers.XXXXXX")
echo "set-option -g history-limit 10000" >"$work/tmux.conf"
# Each run has a tmux server of its own.
run=0
tmux_() {
  tmux -S "$work/socket-$run" -f "$work/tmux.conf" -u "$@"
}
trap 'for run in 1 2; do tmux_ kill-server >/dev/null 2>&1; done; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

screen() {
  tmux_ capture-pane -p -N -S - -E - -t tarivo
}

# The last `count` lines of the screen that are not blank.
last_lines() {
  screen | sed '/^ *$/d' | tail -n "$1"
}

# How many lines of the screen begin with the text.
lines_beginning_with() {
  screen | awk -v text="$1" 'index($0, text) == 1 { n++ } END { print n + 0 }'
}

# Waits up to 10 s until the command succeeds.
wait_until() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  echo "timed out; the screen shows:"
  screen | sed '/^ *$/d' | tail -n 20
  exit 1
}

prompt_at_cursor() {
  [[ "$(last_lines 1)" == "$1" ]]
}

# The prompt asks again: more lines begin with it than before, and the cursor is after it.
asked_again() {
  [ "$(lines_beginning_with "$1")" -gt "$2" ] && prompt_at_cursor "$1"
}

type_line() {
  if [ "$1" = "^D" ]; then
    tmux_ send-keys -t tarivo C-d
  else
    tmux_ send-keys -t tarivo -l -- "$1"
    tmux_ send-keys -t tarivo Enter
  fi
}

failed=0
# Types an answer that is not taken: the note must follow it, then the prompt again.
explained() {
  local prompt=$1 typed=$2 note=$3 before
  wait_until prompt_at_cursor "$prompt"
  before=$(lines_beginning_with "$prompt")
  type_line "$typed"
  wait_until asked_again "$prompt" "$before"
  local expected actual
  expected=$(printf '%s\n%s\n%s' "$prompt$typed" "$note" "$prompt")
  actual=$(last_lines 3)
  if [ "$actual" != "$expected" ]; then
    printf 'typing "%s" at "%s" shows\n%s\ninstead of\n%s\n' "$typed" "$prompt" "$actual" "$expected"
    failed=1
  fi
}

# Types an answer that is taken.
taken() {
  wait_until prompt_at_cursor "$1"
  type_line "$2"
}

# Types an answer that reads one way only: it is taken, and the note under it says as what.
taken_as() {
  local prompt=$1 typed=$2 note=$3 expected actual
  wait_until prompt_at_cursor "$prompt"
  type_line "$typed"
  wait_until noted "$note"
  expected=$(printf '%s\n%s' "$prompt$typed" "$note")
  actual=$(screen | sed '/^ *$/d' | grep -F -B1 -x -- "$note" | tail -n 2)
  if [ "$actual" != "$expected" ]; then
    printf 'typing "%s" at "%s" shows\n%s\ninstead of\n%s\n' "$typed" "$prompt" "$actual" "$expected"
    failed=1
  fi
}

noted() {
  [ "$(lines_beginning_with "$1")" -gt 0 ]
}

start() {
  run=$((run + 1))
  if ! tmux_ new-session -d -s tarivo -x 160 -y 60 -- \
    sh -c '"$0" >"$1"; echo "tarivo-status=$?"; exec sleep 300' "$program" "$work/output" \
    </dev/null; then
    echo "tmux could not start"
    exit 1
  fi
}

region="どの地域(1-11)? "
calling="発信元の都道府県? "
called="電話をかける先の都道府県? "
line="通話先は 1.一般加入電話 2.携帯電話 3.PHS (1-3)? "
length="通話時間は何秒? "

start
taken "$region" "７"
explained "$calling" "27x" "番号のあとに余分な文字があります。1から47の番号で答えてください。"
explained "$calling" "27 14" "番号のあとに余分な文字があります。1から47の番号で答えてください。"
explained "$calling" "48" "1から47の番号で答えてください。"
explained "$calling" "大坂" "都道府県名が分かりません: '大坂' (大阪府?)。1から47の番号で答えてください。"
explained "$calling" "？" "1から47の番号で答えてください。"
taken_as "$calling" "おおさか" "大阪府 (27) として受け付けました。"
explained "$called" "0" "1から47の番号で答えてください。"
taken "$called" " 14 "
explained "$line" "4" "1から3の番号で答えてください。"
taken_as "$line" "ｹｰﾀｲ" "携帯電話 (2) として受け付けました。"
explained "$length" "75x" "通話時間は秒数だけで答えてください (75、10.5 など)。"
explained "$length" "0" "通話時間は 0 秒より長くしてください。"
explained "$length" "－５" "通話時間は 0 秒より長くしてください。"
taken_as "$length" "1分15秒" "75 (秒) として受け付けました。"
wait_until prompt_at_cursor "tarivo-status=0"
piped=$(printf '7\n27\n14\n2\n75\n' | "$program" 2>/dev/null | od -An -tx1)
if [ "$(od -An -tx1 <"$work/output")" != "$piped" ]; then
  echo "the answers typed at the terminal gave another output than the same answers piped"
  failed=1
fi

# Ctrl-D at a question: status 255, nothing after the banner, the next line on its own.
start
wait_until prompt_at_cursor "$region"
type_line "^D"
wait_until prompt_at_cursor "tarivo-status=255"
if [ "$(last_lines 2)" != "$(printf '%s\n%s' "$region" "tarivo-status=255")" ]; then
  echo "after Ctrl-D, the screen ends with"
  last_lines 2
  failed=1
fi
banner=$(printf '7\n' | "$program" 2>/dev/null | head -n 2 | od -An -tx1)
if [ "$(od -An -tx1 <"$work/output")" != "$banner" ]; then
  echo "after Ctrl-D, standard output holds more than the banner"
  failed=1
fi
exit $failed
