#!/usr/bin/env bash
# End-to-end test of the terminal front end under signals and resizes, in
# tmux: SIGTERM and SIGHUP end the program and give the terminal back as it
# was (screen and line settings); Ctrl+Z suspends it with the shell shown,
# and fg brings the whole screen back; a resize below 80 x 25 shows the
# enlarge request and a resize back repaints every row.
# Usage: terminal_signals.sh PATH_TO_VOLTARIX
source "$(dirname "$0")/lib/harness.bash"

start_shell
keys "stty -g > '$WORK/stty-before'" Enter
# Starts the program after a marker line and waits for its menu.
start_program() {
  local marker=$1
  keys "clear; echo $marker; '$BIN' --skip-intro" Enter
  wait_for 1 "ELECTRONICS MENU" "start before $marker"
  wait_gone "$marker" "alternate screen before $marker"
}

# Checks that the program ended with STATUS and the terminal is as before,
# the marker line on row ROW (0: any row) of the shell's screen.
expect_restored() {
  local marker=$1 status=$2 row=${3:-1}
  wait_for "$row" "$marker" "screen restored after $marker"
  pane | grep -qF "ELECTRONICS MENU" && fail "menu still shown after $marker"
  keys "status=\$?; stty -g > '$WORK/stty-after'; echo STATUS=\$status" Enter
  wait_for 0 "STATUS=$status" "exit status after $marker"
  cmp -s "$WORK/stty-before" "$WORK/stty-after" || fail "line settings differ after $marker"
  rm -f "$WORK/stty-after"
}

for signal in TERM HUP; do
  start_program "MARKER-$signal"
  pid=$(program_pid)
  [ -n "$pid" ] || fail "no program process for SIG$signal"
  kill -s "$signal" "$pid"
  expect_restored "MARKER-$signal" "$((128 + $(kill -l "$signal")))"
done

# Ctrl+Z and fg: the shell while suspended, the whole menu after.
start_program "MARKER-SUSPEND"
keys Escape
wait_for 1 "ELECTRICAL CALCULATIONS AND TABLES" "electrical menu before suspend"
keys C-z
wait_for 0 "Stopped" "suspend"
wait_for 0 "MARKER-SUSPEND" "shell shown while suspended"
keys "fg" Enter
wait_for 1 "ELECTRICAL CALCULATIONS AND TABLES" "title after fg"
wait_for 25 "[ESC] Electronics menu" "key bar after fg"
wait_for 17 "VOLTARIX Version 2.O" "version line after fg"
keys 0
wait_for 1 "Enter [S] for System or [M] Menu" "exit prompt after fg"
keys S Enter
expect_restored "MARKER-SUSPEND" 0

# Resizes: too small asks for more room; large enough again repaints all.
start_program "MARKER-RESIZE"
tm resize-window -t vlx -x 70 -y 20
wait_for 1 "Please enlarge the terminal to at least 80 x 25" "enlarge request"
keys Escape
tm resize-window -t vlx -x 80 -y 25
wait_for 1 "ELECTRICAL CALCULATIONS AND TABLES" "title after growing back"
wait_for 25 "[ESC] Electronics menu" "key bar after growing back"
wait_for 16 "╚" "frame after growing back"
tm resize-window -t vlx -x 100 -y 30
wait_for 1 "ELECTRICAL CALCULATIONS AND TABLES" "title in a larger window"
wait_for 25 "[ESC] Electronics menu" "key bar in a larger window"
keys 0
wait_for 1 "Enter [S] for System or [M] Menu" "exit prompt after resizes"
keys S Enter
# A taller window takes lines back from tmux's history above the marker,
# so the shell's screen is looked for on any row.
expect_restored "MARKER-RESIZE" 0 0

echo "PASS: terminal signals, suspend and resize"
