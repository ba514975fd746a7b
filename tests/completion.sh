#!/usr/bin/env bash
# Usage: tests/completion.sh SCRIPT PROGRAM
# Sources the bash completion script and completes command lines as bash would (COMP_WORDS,
# COMP_CWORD, then the completion function): options, abbreviated options, the values of
# --region, --from, --to and --line in Japanese and romanized, after "=" whether or not
# bash splits the word there, and file names for an option that takes a file. Then checks
# the script against the program: it offers exactly the options of the usage text, and the
# program accepts every value it offers.
set -u
script=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# shellcheck source=/dev/null
source "$script"

failed=0
# The completions of the last word, one per line, sorted.
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _tarivo
  [ "${#COMPREPLY[@]}" -gt 0 ] && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
# expect "COMPLETIONS" WORD...: the completions, joined by blanks.
expect() {
  local expected=$1
  shift
  local got
  got=$(completions "$@" | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "completing '$*': got '$got', expected '$expected'"
    failed=1
  fi
}

expect "--from" tarivo --fr
expect "--seconds --shift-jis --svg" tarivo --s
expect "osaka" tarivo --from = os
expect "osaka" tarivo --fr = os
expect "--from=osaka" tarivo --from=os
expect "PHS fixed mobile phs 一般加入電話 携帯電話" tarivo --line =
expect "PHS fixed mobile phs 一般加入電話 携帯電話" tarivo -l ""
expect "大分県 大阪府" tarivo -f 大
expect "tochigi tokushima tokyo tottori toyama" tarivo -c --to to
expect "kansai kanto kanto-koshin" tarivo -r kan
expect "関東・甲信地域 関西" tarivo --region 関
expect "" tarivo -s 7
expect "" tarivo -u ""
expect "$(printf '%s\n' "${_tarivo_options[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')" \
  tarivo -

# File names, for the log of --bill.
touch "$work/calls.csv" "$work/cards.txt" "$work/other.csv"
mkdir -p "$work/examples" "$work/exports"
touch "$work/examples/calls.csv"
(
  cd "$work" || exit 1
  expect "calls.csv cards.txt" tarivo --bill ca
  # Folders as bash completes them for any command: with a "/", then the files in them.
  expect "examples/" tarivo --bill exa
  expect "examples/ exports/" tarivo --bill ex
  expect "examples/calls.csv" tarivo --bill examples/
  expect "--bill=examples/" tarivo --bill=exa
  expect "calls.csv cards.txt" tarivo -b ca
  expect "--bill=calls.csv" tarivo --bill=cal
  expect "other.csv" tarivo --bi = o
  exit $failed
) || failed=1
expect "now" tarivo --at n

# The options offered are the options of the usage text.
offered=$(printf '%s\n' "${_tarivo_options[@]}" | LC_ALL=C sort)
listed=$("$program" --help </dev/null | grep -oE '^  (-[[:alnum:]], |    )--[[:alnum:]-]+' |
  tr ',' '\n' | tr -d ' ' | sed '/^$/d' | LC_ALL=C sort)
if [ "$offered" != "$listed" ]; then
  echo "the script offers other options than the usage text lists:"
  diff <(echo "$offered") <(echo "$listed")
  failed=1
fi

# The program reads every value offered.
check_values() {
  local option=$1
  shift
  local value
  for value in "$@"; do
    local arguments=(-f osaka -t tokyo -l 1 -s 1 "$option" "$value")
    if ! "$program" "${arguments[@]}" --csv </dev/null >/dev/null 2>"$work/err"; then
      echo "the program refuses $option '$value', which the script offers: $(cat "$work/err")"
      failed=1
    fi
  done
}
check_values --region "${_tarivo_regions[@]}"
check_values --from "${_tarivo_prefectures[@]}"
check_values --to "${_tarivo_prefectures[@]}"
check_values --line "${_tarivo_lines[@]}"
exit $failed
