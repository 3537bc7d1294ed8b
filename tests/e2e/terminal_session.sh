#!/usr/bin/env bash
# End-to-end test of the real terminal front end, driven through tmux at
# 80 x 25: the menu appears, Esc switches menus, F2 in the colour setup
# writes the colour file (in ~/.config/voltarix, as the working folder has
# none), 0 S Enter ends, Ctrl+C ends, and each time the
# terminal shows again what it showed before the program started.
# Usage: terminal_session.sh PATH_TO_VOLTARIX
source "$(dirname "$0")/lib/harness.bash"

# A plain shell in the working folder; its prompt and a marker are what
# the terminal must show again after the program.
start_shell
keys "echo MARKER-BEFORE-RUN-1" Enter
wait_for 0 "MARKER-BEFORE-RUN-1" "shell"

# Run 1: menus, colour setup, exit prompt.
keys "clear; echo MARKER-BEFORE-RUN-1; '$BIN' --skip-intro; echo EXIT-STATUS=\$?" Enter
wait_for 1 "ELECTRONICS MENU" "start"
wait_gone "MARKER-BEFORE-RUN-1" "alternate screen"

keys Escape
wait_for 1 "ELECTRICAL CALCULATIONS AND TABLES" "Esc from the electronics menu"
keys Escape
wait_for 1 "ELECTRONICS MENU" "Esc from the electrical menu"

keys S
wait_for 2 "[F2] GRAY/WHITE" "colour setup"
keys F2
wait_for 1 "ELECTRONICS MENU" "menu after F2"
color_file=$WORK/.config/voltarix/VLXCOLOR.DAT   # HOME is $WORK
[ -f "$color_file" ] || fail "F2 wrote no $color_file"
[ -e "$WORK/VLXCOLOR.DAT" ] && fail "F2 wrote VLXCOLOR.DAT in the working folder"
[ "$(stat -c %a "$WORK/.config/voltarix")" = 700 ] || fail "~/.config/voltarix is not private"
expected=$(printf '7,0,15,0,0,7,7,0\r\n' | od -An -c)
actual=$(od -An -c "$color_file")
[ "$actual" = "$expected" ] || fail "VLXCOLOR.DAT holds '$actual', expected '$expected'"

keys 0
wait_for 1 "Enter [S] for DOS or [C] menu:" "exit prompt"
keys S Enter
wait_for 0 "EXIT-STATUS=0" "program end"
wait_for 1 "MARKER-BEFORE-RUN-1" "screen restored after the exit prompt"
pane | grep -qF "ELECTRONICS MENU" && fail "menu still shown after the exit prompt"

# Run 2: Ctrl+C ends the program and restores the terminal.
keys "clear; echo MARKER-BEFORE-RUN-2; '$BIN' --skip-intro" Enter
wait_for 1 "ELECTRONICS MENU" "second start"
keys C-c
wait_for 1 "MARKER-BEFORE-RUN-2" "screen restored after Ctrl+C"
keys "echo STATUS-AFTER-CTRL-C=\$?" Enter
wait_for 0 "STATUS-AFTER-CTRL-C=130" "Ctrl+C status"
pane | grep -qF "ELECTRONICS MENU" && fail "menu still shown after Ctrl+C"

echo "PASS: terminal session"
