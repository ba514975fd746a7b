# bash completion for tarivo
#
# Completes the options, the values of --region, --from, --to and --line (the names the
# program reads, Japanese and romanized; the program's name table holds the same names,
# which a test checks), and file names for an option that takes a file.

_tarivo_options=(
  --region --from --to --line --seconds --at --top --bill --current --csv --svg --utf-8
  --shift-jis --help --version -r -f -t -l -s -a -n -b -p -c -u -h -V
)

# The prefectures as the prefecture list names them, then romanized.
_tarivo_prefectures=(
  北海道 青森県 秋田県 岩手県 山形県 宮城県
  福島県 群馬県 栃木県 茨城県 埼玉県 千葉県
  山梨県 東京都 神奈川県 新潟県 長野県 富山県
  石川県 福井県 岐阜県 静岡県 愛知県 三重県
  滋賀県 京都府 大阪府 奈良県 和歌山県 兵庫県
  鳥取県 岡山県 島根県 広島県 山口県 香川県
  徳島県 愛媛県 高知県 福岡県 佐賀県 長崎県
  大分県 熊本県 宮崎県 鹿児島県 沖縄県
  hokkaido aomori akita iwate yamagata miyagi fukushima gunma tochigi ibaraki saitama chiba
  yamanashi tokyo kanagawa niigata nagano toyama ishikawa fukui gifu shizuoka aichi mie
  shiga kyoto osaka nara wakayama hyogo tottori okayama shimane hiroshima yamaguchi kagawa
  tokushima ehime kochi fukuoka saga nagasaki oita kumamoto miyazaki kagoshima okinawa
)

# The regions as the menu names them, then romanized.
_tarivo_regions=(
  北海道 東北 新潟県 関東・甲信地域 北陸 中部 関西 中国地方 四国 九州 沖縄県
  hokkaido tohoku niigata kanto kanto-koshin koshin hokuriku chubu tokai kansai kinki chugoku
  shikoku kyushu okinawa
)

# The kinds of line called as the question names them, then romanized.
_tarivo_lines=(一般加入電話 携帯電話 PHS fixed mobile phs)

# The words that may come before a plan's name in --current: the companies and radio systems.
_tarivo_plan_words=(ドコモ セルラー IDO ツーカー ジェイフォン docomo cellular ido tuka j-phone
  800MHz 1.5GHz TACS アナログ cdmaOne)

# The options whose value is a file name.
_tarivo_file_options=(--bill -b --svg)

# The long option that a word names or abbreviates unambiguously, or the word itself.
_tarivo_long_option() {
  local word=$1 option found=
  for option in "${_tarivo_options[@]}"; do
    if [[ $option == "$word" ]]; then
      printf '%s' "$option"
      return
    fi
    if [[ $option == --* && $option == "$word"* ]]; then
      [[ -n $found ]] && { printf '%s' "$word"; return; }
      found=$option
    fi
  done
  printf '%s' "${found:-$word}"
}

# Sets COMPREPLY to the files and folders whose names begin with the word being completed,
# each prefixed with the given text, as bash completes file names for other commands: a
# folder ends in "/" and takes no space after it, so that its files can be completed next.
_tarivo_files() {
  local prefix=$1 current=$2 entry
  local IFS=$'\n'
  COMPREPLY=()
  for entry in $(compgen -f -- "$current"); do
    [[ -d $entry && $entry != */ ]] && entry+=/
    COMPREPLY+=("$prefix$entry")
  done
  # Quoting of names with blanks or other special characters, as for any file name (only
  # while bash completes: compopt is unknown outside completion).
  [[ -z $prefix ]] && compopt -o filenames 2>/dev/null
  if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == */ ]]; then
    compopt -o nospace 2>/dev/null
  fi
  return 0
}

# Sets COMPREPLY to the values of the option (as written: short, long or abbreviated) that
# begin with the word being completed, each prefixed with the given text.
_tarivo_values() {
  local option prefix=$2 current=$3 file_option
  option=$(_tarivo_long_option "$1")
  local -a words=()
  case $option in
    -r | --region) words=("${_tarivo_regions[@]}") ;;
    -f | --from | -t | --to) words=("${_tarivo_prefectures[@]}") ;;
    -l | --line) words=("${_tarivo_lines[@]}") ;;
    -s | --seconds | -n | --top) ;;
    -a | --at) words=(now) ;;
    -p | --current) words=("${_tarivo_plan_words[@]}") ;;
    *)
      for file_option in "${_tarivo_file_options[@]}"; do
        if [[ $option == "$file_option" ]]; then
          _tarivo_files "$prefix" "$current"
          return 0
        fi
      done
      return 1
      ;;
  esac
  local IFS=$'\n'
  COMPREPLY=($(compgen -W "${words[*]}" -- "$current"))
  COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
  return 0
}

# Options that take a value (the value is the next word unless given after '=').
_tarivo_takes_value() {
  case $(_tarivo_long_option "$1") in
    -r | --region | -f | --from | -t | --to | -l | --line | -s | --seconds | -a | --at | -n | --top | \
      -p | --current)
      return 0
      ;;
  esac
  local file_option
  for file_option in "${_tarivo_file_options[@]}"; do
    [[ $(_tarivo_long_option "$1") == "$file_option" ]] && return 0
  done
  return 1
}

_tarivo() {
  local current=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]:-}
  COMPREPLY=()
  # With '=' among the word breaks (bash's default), --from=os arrives as "--from" "=" "os".
  if [[ $current == = ]]; then
    _tarivo_values "$previous" "" ""
  elif [[ $previous == = && $COMP_CWORD -ge 2 ]]; then
    _tarivo_values "${COMP_WORDS[COMP_CWORD - 2]}" "" "$current"
  elif [[ $current == --*=* ]]; then
    _tarivo_values "${current%%=*}" "${current%%=*}=" "${current#*=}"
  elif [[ $COMP_CWORD -ge 2 ]] && _tarivo_takes_value "$previous"; then
    _tarivo_values "$previous" "" "$current"
  elif [[ $current == -* ]]; then
    COMPREPLY=($(compgen -W "${_tarivo_options[*]}" -- "$current"))
  fi
  return 0
}

complete -F _tarivo tarivo
