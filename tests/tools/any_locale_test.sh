#!/usr/bin/env bash
# The tests that start the terminal front end, the program or a shell, run
# as a fresh machine's user might: under env -i with no locale variable at
# all, with LANG=C, with LC_ALL=C, and with a UTF-8 locale this machine has
# not generated. Each test suite runs in a process of its own (as CTest runs
# each test), so that no suite sees the locale another one set.
# Usage: any_locale_test.sh PATH_TO_VOLTARIX_TESTS PATH_TO_VOLTARIX E2E_FOLDER COMPLETION_TEST COMPLETIONS
set -u
tests=$(realpath "${1:?usage: any_locale_test.sh TESTS PROGRAM E2E_FOLDER COMPLETION_TEST COMPLETIONS}")
program=$(realpath "${2:?}") e2e=$(realpath "${3:?}")
completion_test=$(realpath "${4:?}") completions=$(realpath "${5:?}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Suites that draw on a terminal, run the program or decode a character set.
pattern='Pty|Terminal|Glyph|Coalescing|Locale|KeyboardProtocol|Multiplexer|StartQuestions|LastFrame'
pattern+='|NoColour|Signal|Suspend|EscapeDelay|Curses|DepthFor|LookOf|Braille|InputScanner|Keys/'
pattern+='|HeadlessCli|CommandLine|ProgramVersion|ProgramHelp|Calc|TableCommand|DrawCommand'
pattern+='|CompletionCommand|ColorFileConfigurationFolder'
mapfile -t suites < <("$tests" --gtest_list_tests | sed -n 's/^\([^ ].*\)\.$/\1/p' | grep -E "$pattern")
[ ${#suites[@]} -gt 20 ] || { echo "FAIL: only ${#suites[@]} suites matched" >&2; exit 1; }

# A UTF-8 locale name the machine has not generated.
ungenerated=
for name in en_US de_DE fr_FR nl_NL; do
  locale -a 2>/dev/null | grep -qix "$name.utf-\?8" || { ungenerated=$name.UTF-8; break; }
done

# Runs everything under one setting, the four settings side by side; a
# setting's failures go to its own log.
run_all() {
  local setting=$1 log=$work/failures.${1:-none} out=$work/output.${1:-none} failures=0
  run() {
    env -i PATH="$PATH" HOME="$work" TERM=xterm $setting "$@" >"$out" 2>&1 ||
      { cat "$out"; echo "FAIL: ${setting:-no locale}: $*"; failures=$((failures + 1)); } >>"$log"
  }
  for suite in "${suites[@]}"; do run "$tests" --gtest_filter="$suite.*" --gtest_brief=1; done
  for script in "$e2e"/*.sh; do run bash "$script" "$program"; done
  run bash "$completion_test" "$program" "$completions"
  return $((failures > 0))
}
failed=0
pids=()
for setting in "" LANG=C LC_ALL=C ${ungenerated:+LANG=$ungenerated}; do
  run_all "$setting" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$work"/failures.* >&2 2>/dev/null
[ "$failed" -eq 0 ] &&
  echo "${#suites[@]} suites, the tmux and completion tests: pass with no locale, LANG=C, LC_ALL=C, LANG=${ungenerated:-(none)}"
exit "$failed"
