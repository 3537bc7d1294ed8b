# Shared pieces of the tmux tests: a private tmux server with one 80 x 25
# session running a plain shell in a scratch folder, and waits on what the
# pane shows. Sourced by the scripts beside this folder, with $1 the binary.
set -u

BIN=${1:?usage: SCRIPT PATH_TO_VOLTARIX}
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

# Starts the session: a plain shell in the scratch folder, in a UTF-8
# locale whatever the caller's (LC_ALL would win over LANG).
start_shell() {
  tm new-session -d -s vlx -x 80 -y 25 -c "$WORK" \
    env LC_ALL=C.UTF-8 PS1='$ ' HOME="$WORK" bash --norc --noprofile -i \
    || fail "cannot start tmux"
}

# The process id of the program started from the session's shell.
program_pid() {
  local shell_pid
  shell_pid=$(tm display-message -p -t vlx '#{pane_pid}')
  pgrep -s "$(ps -o sid= -p "$shell_pid" | tr -d ' ')" -x voltarix | head -n 1
}
