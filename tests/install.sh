#!/usr/bin/env bash
# Usage: tests/install.sh CMAKE BINARY_DIR SOURCE_DIR
# Installs the build into a temporary prefix with cmake --install, checks that the program,
# both manual pages, the bash completion, the README and the example log of calls are where
# they belong (and that man
# finds each page there), that the installed completion completes an option, and runs the
# installed program: --version, then a whole dialogue answered from a pipe.
set -u
cmake=$1
binary_dir=$2
source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

failed=0
fail() {
  echo "$1"
  failed=1
}

if ! "$cmake" --install "$binary_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "cmake --install failed"
  exit 1
fi

program=$prefix/bin/tarivo
[ -x "$program" ] || fail "no program at bin/tarivo"
for file in man/tarivo.1:share/man/man1/tarivo.1 man/ja/tarivo.1:share/man/ja/man1/tarivo.1 \
  completion/tarivo.bash:share/bash-completion/completions/tarivo \
  README.md:share/doc/tarivo/README.md examples/calls.csv:share/doc/tarivo/examples/calls.csv; do
  source=${file%%:*}
  installed=${file#*:}
  if [ ! -f "$prefix/$installed" ]; then
    fail "no $installed"
  elif ! cmp -s "$source_dir/$source" "$prefix/$installed"; then
    fail "$installed is not $source"
  fi
done

# man, searching the installed tree alone, finds the English page and, asked for
# Japanese, the Japanese one.
if command -v man >/dev/null; then
  reader=(env -i PATH="$PATH" HOME="$work" MANPATH="$prefix/share/man" MAN_DISABLE_SECCOMP=1)
  found=$("${reader[@]}" man -w tarivo 2>&1 </dev/null)
  [ "$found" = "$prefix/share/man/man1/tarivo.1" ] || fail "man -w tarivo gives: $found"
  found=$("${reader[@]}" man -L ja -w tarivo 2>&1 </dev/null)
  [ "$found" = "$prefix/share/man/ja/man1/tarivo.1" ] || fail "man -L ja -w tarivo gives: $found"
else
  fail "man is needed to check where the manual pages were installed"
fi

# The completion, sourced from where bash-completion looks for it (by the command's name),
# completes the program's options.
completion=$(bash -c 'source "$1" && COMP_WORDS=(tarivo --fr) COMP_CWORD=1 && _tarivo &&
  echo "${COMPREPLY[*]}"' bash "$prefix/share/bash-completion/completions/tarivo" 2>&1)
[ "$completion" = "--from" ] || fail "the installed completion completes --fr to: $completion"

if [ -x "$program" ]; then
  LC_ALL=C "$program" --version </dev/null >"$work/version"
  status=$?
  version=$(iconv -f CP932 -t UTF-8 "$work/version")
  [ "$status" = 0 ] || fail "tarivo --version: status $status"
  [ "$version" = "tarivo v0.0.16 料金データ 19991206" ] || fail "tarivo --version: $version"

  printf '7\n27\n14\n2\n75\n' | "$program" --utf-8 >"$work/report" 2>"$work/prompts"
  status=${PIPESTATUS[1]}
  [ "$status" = 0 ] || fail "a whole dialogue: status $status"
  first=$(head -n 1 "$work/report")
  [ "$first" = "携帯電話版tarivo(仮称) v0.0.16+ratebook.lib 19991206 " ] ||
    fail "a whole dialogue: the report begins: $first"
  grep -qxF "について、大阪府から東京都の携帯電話への1分15秒(75秒)間の" "$work/report" ||
    fail "a whole dialogue: the report does not describe the call"
  grep -qF "通話時間は何秒? " "$work/prompts" || fail "a whole dialogue: the last question was not asked"
fi
exit $failed
