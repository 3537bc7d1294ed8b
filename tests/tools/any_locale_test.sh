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

failures=0
for setting in "" LANG=C LC_ALL=C ${ungenerated:+LANG=$ungenerated}; do
  run() { env -i PATH="$PATH" HOME="$work" TERM=xterm $setting "$@" >"$work/log" 2>&1 ||
            { cat "$work/log" >&2; echo "FAIL: ${setting:-no locale}: $*" >&2; failures=$((failures + 1)); }; }
  for suite in "${suites[@]}"; do run "$tests" --gtest_filter="$suite.*" --gtest_brief=1; done
  for script in "$e2e"/*.sh; do run bash "$script" "$program"; done
  run bash "$completion_test" "$program" "$completions"
done
[ "$failures" -eq 0 ] &&
  echo "${#suites[@]} suites, the tmux and completion tests: pass with no locale, LANG=C, LC_ALL=C, LANG=${ungenerated:-(none)}"
exit $((failures > 0))
