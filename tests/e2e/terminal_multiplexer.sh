#!/usr/bin/env bash
# End-to-end test inside tmux: the program asks the multiplexer nothing it
# would show or keep. The pane title is the one the shell set, while the
# program runs (it chooses how to show diagrams by itself) and after it
# ends; this holds when tmux is known by TMUX and by the terminal type
# alone.
# Usage: terminal_multiplexer.sh PATH_TO_VOLTARIX
source "$(dirname "$0")/lib/harness.bash"

title() { tm display-message -p -t vlx '#{pane_title}'; }

# Waits until the pane title is TITLE.
expect_title() {
  local expected=$1 what=$2 deadline=$((SECONDS + TIMEOUT))
  while ((SECONDS < deadline)); do
    [ "$(title)" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$what: pane title is '$(title)', expected '$expected'"
}

start_shell
keys "printf '\\033]2;TITLE-BEFORE\\033\\\\'" Enter
expect_title "TITLE-BEFORE" "title set by the shell"

for run in "" "env -u TMUX"; do
  keys "clear; $run '$BIN' --skip-intro; echo EXIT-STATUS=\$?" Enter
  wait_for 1 "ELECTRONICS MENU" "start ($run)"
  # A diagram, where the choice of pixels or text is settled: text here.
  keys L
  wait_for 0 "POWER TRANSFORMER" "diagram as text ($run)"
  [ "$(title)" = "TITLE-BEFORE" ] || fail "pane title while running ($run) is '$(title)'"
  keys x
  wait_for 1 "ELECTRONICS MENU" "menu again ($run)"
  keys 0
  wait_for 1 "Enter [S] for DOS or [C] menu:" "exit prompt ($run)"
  keys S Enter
  wait_for 0 "EXIT-STATUS=0" "program end ($run)"
  expect_title "TITLE-BEFORE" "after the program ($run)"
  keys "clear" Enter
done

echo "PASS: no multiplexer query"
