#!/usr/bin/env bash
# Each completion script driven in its own shell, with the built program
# first on PATH: what `voltarix calc oh<TAB>`, `voltarix calc ohms <TAB>`,
# `voltarix table <TAB>`, `voltarix --graphics=<TAB>` and a file name after
# `draw ... --png` offer. bash runs the script with bash-completion loaded
# and readline's words as COMP_WORDS; zsh runs its function with compadd and
# _files standing in for the completion system; fish answers `complete -C`.
# Usage: completion_test.sh PATH_TO_VOLTARIX COMPLETIONS_FOLDER
set -u
program=$(realpath "${1:?usage: completion_test.sh PATH_TO_VOLTARIX COMPLETIONS_FOLDER}")
scripts=$(realpath "${2:?usage: completion_test.sh PATH_TO_VOLTARIX COMPLETIONS_FOLDER}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/files"
ln -s "$program" "$work/bin/voltarix"
touch "$work/files/picture.png"
export PATH="$work/bin:$PATH"
cd "$work/files"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Each shell's candidates, sorted, on one line. The arguments are the
# words as the shell has them, the last being the word under completion.
in_bash() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$0/voltarix.bash"
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _voltarix voltarix "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    [ "$(complete -p voltarix)" = "complete -o default -F _voltarix voltarix" ] || echo "NOT-REGISTERED"
    printf "%s\n" "${COMPREPLY[@]}"' "$scripts" "$@" | sort | xargs
}
in_zsh() {
  zsh -f -c '
    compadd() { print -rl -- "${@[${@[(i)--]}+1,-1]}"; }
    _files() { print -r -- "<files>"; }
    fpath=("$0" $fpath)
    autoload -Uz _voltarix
    words=("$@"); CURRENT=$#; PREFIX=${words[-1]}
    _voltarix' "$scripts" "$@" | sort | xargs
}
in_fish() {
  fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$scripts/voltarix.fish" "$*" |
    cut -f 1 | sort | xargs
}

expect() {  # SHELL "EXPECTED" WORD...
  local shell=$1 expected=$2
  shift 2
  local got
  got=$("in_$shell" "$@")
  [ "$got" = "$expected" ] || fail "$shell: '$*<TAB>' offers '$got', expected '$expected'"
}

calc_ohms="--batch --c-tolerance= --help --json --list --series= --tolerance= amps= ohms= volts= watts="
tables="--csv --help --json --list ampacity conduit-fill motor-amps-1phase motor-amps-3phase resistor-colors wire-sizes"
graphics="--graphics=auto --graphics=kitty --graphics=sixel --graphics=text"

expect bash "ohms" voltarix calc oh
expect bash "$calc_ohms" voltarix calc ohms ""
expect bash "$tables" voltarix table ""
# readline breaks the word at "=" and replaces what follows it.
expect bash "auto kitty sixel text" voltarix --graphics =
expect bash "sixel" voltarix --graphics = s
expect bash "" voltarix draw delta-wye --png ""   # empty: readline's own file names

for shell in zsh fish; do
  command -v "$shell" >/dev/null || { fail "$shell is not installed (tools/install-deps.sh installs it)"; continue; }
done
expect zsh "ohms" voltarix calc oh
expect zsh "$calc_ohms" voltarix calc ohms ""
expect zsh "$tables" voltarix table ""
expect zsh "$graphics" voltarix --graphics=
expect zsh "<files>" voltarix draw delta-wye --png ""

expect fish "ohms" voltarix calc oh
expect fish "$calc_ohms" voltarix calc ohms ""
expect fish "$tables" voltarix table ""
expect fish "$graphics" voltarix --graphics=
expect fish "picture.png" voltarix draw delta-wye --png ""

[ "$failures" -eq 0 ] && echo "completion: bash, zsh and fish offer what they should"
exit $((failures > 0))
