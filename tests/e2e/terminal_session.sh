#!/usr/bin/env bash
# End-to-end test of the real terminal front end, driven through tmux at
# 80 x 25: the menu appears, Esc switches menus, F2 in the colour setup
# writes the colour file, 0 S Enter ends, Ctrl+C ends, and each time the
# terminal shows again what it showed before the program started.
# Usage: terminal_session.sh PATH_TO_VOLTARIX
set -u

BIN=${1:?usage: terminal_session.sh PATH_TO_VOLTARIX}
BIN=$(realpath "$BIN")
TIMEOUT=${VLX_E2E_TIMEOUT:-15}   # seconds to wait for any one screen

command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }
[ -x "$BIN" ] || { echo "FAIL: $BIN is not an executable" >&2; exit 1; }

WORK=$(mktemp -d)
SOCKET="vlx-e2e-$$"
tm() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$WORK"; }
trap cleanup EXIT

pane() { tm capture-pane -p -t vlx; }
fail() {
  echo "FAIL: $*" >&2
  echo "---- pane ----" >&2
  pane >&2
  echo "--------------" >&2
  exit 1
}

# Waits until row ROW (1-25, or 0 for any row) of the pane contains TEXT.
wait_for() {
  local row=$1 text=$2 what=$3 deadline=$((SECONDS + TIMEOUT))
  while ((SECONDS < deadline)); do
    if ((row == 0)); then
      pane | grep -qF -- "$text" && return 0
    else
      pane | sed -n "${row}p" | grep -qF -- "$text" && return 0
    fi
    sleep 0.1
  done
  fail "$what: no \"$text\" after ${TIMEOUT}s"
}

# Waits until TEXT is gone from the whole pane.
wait_gone() {
  local text=$1 what=$2 deadline=$((SECONDS + TIMEOUT))
  while ((SECONDS < deadline)); do
    pane | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  fail "$what: \"$text\" still shown after ${TIMEOUT}s"
}

keys() { tm send-keys -t vlx "$@"; }

# A plain shell in the working folder; its prompt and a marker are what
# the terminal must show again after the program.
tm new-session -d -s vlx -x 80 -y 25 -c "$WORK" \
  env LANG=C.UTF-8 PS1='$ ' HOME="$WORK" bash --norc --noprofile -i \
  || fail "cannot start tmux"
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
[ -f "$WORK/VLXCOLOR.DAT" ] || fail "F2 wrote no VLXCOLOR.DAT"
expected=$(printf '7,0,15,0,0,7,7,0\r\n' | od -An -c)
actual=$(od -An -c "$WORK/VLXCOLOR.DAT")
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
