#!/usr/bin/env bash
# Where the real terminal front end keeps the colour file, driven through
# tmux: a VLXCOLOR.DAT in the working folder is read and rewritten in
# place; without one, the file lives under $XDG_CONFIG_HOME/voltarix, and
# a scheme saved there is read again by a run from another folder.
# Usage: terminal_color_file.sh PATH_TO_VOLTARIX
source "$(dirname "$0")/lib/harness.bash"

# Runs the program in FOLDER with the environment given, chooses the preset
# KEY in the colour setup and ends at the exit prompt.
choose_preset() {
  local folder=$1 key=$2
  shift 2
  keys "clear; cd '$folder' && env $* '$BIN' --skip-intro; echo RUN-ENDED" Enter
  wait_for 1 "ELECTRONICS MENU" "start in $folder"
  keys S
  wait_for 2 "[F2] GRAY/WHITE" "colour setup"
  keys "$key"
  wait_for 1 "ELECTRONICS MENU" "menu after $key"
  keys 0
  wait_for 1 "Enter [S] for DOS or [C] menu:" "exit prompt"
  keys S Enter
  wait_for 0 "RUN-ENDED" "program end"
}
holds() { [ "$(cat "$1")" = "$(printf '%s\r' "$2")" ]; }

start_shell
mkdir "$WORK/project" "$WORK/elsewhere"
printf '15,1,15,1,15,12,15,1\r\n' >"$WORK/project/VLXCOLOR.DAT"

choose_preset "$WORK/project" F1 "XDG_CONFIG_HOME='$WORK/config'"
holds "$WORK/project/VLXCOLOR.DAT" "15,0,15,0,0,15,15,0" ||
  fail "the working folder's file was not rewritten in place"
[ -e "$WORK/config" ] && fail "a working folder's file still made $WORK/config"

choose_preset "$WORK/elsewhere" F2 "XDG_CONFIG_HOME='$WORK/config'"
holds "$WORK/config/voltarix/VLXCOLOR.DAT" "7,0,15,0,0,7,7,0" ||
  fail "no colour file under XDG_CONFIG_HOME"
[ "$(stat -c %a "$WORK/config")" = 700 ] || fail "$WORK/config is not private"
[ -e "$WORK/elsewhere/VLXCOLOR.DAT" ] && fail "a colour file was left in the working folder"

# Another folder, the same configuration: the title bar in F2's black on
# grey (the default scheme's is white on light red).
keys "clear; cd '$WORK' && XDG_CONFIG_HOME='$WORK/config' '$BIN' --skip-intro" Enter
wait_for 1 "ELECTRONICS MENU" "start with the saved scheme"
tm capture-pane -e -p -t vlx | head -n 1 | grep -qF $'\e[30m\e[47m' ||
  fail "the scheme saved under XDG_CONFIG_HOME was not read"
keys C-c

echo "PASS: colour file location"
