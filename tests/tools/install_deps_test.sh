#!/usr/bin/env bash
# tools/install-deps.sh against fake dpkg-query, apt-get, sudo and id, run
# without a controlling terminal: which packages count as installed, and
# how it becomes root.
# Usage: install_deps_test.sh PATH_TO_INSTALL_DEPS
set -u
script=$(realpath "${1:?usage: install_deps_test.sh PATH_TO_INSTALL_DEPS}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir "$bin"
for tool in bash env grep sed cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

# dpkg-query -W -f=FORMAT PACKAGE: the status from $work/states ("PACKAGE
# STATUS" lines), "install ok installed" for any other package, nothing
# and status 1 for a package marked unknown.
cat >"$bin/dpkg-query" <<'FAKE'
#!/bin/bash
status=$(sed -n "s/^$3 //p" "$FAKE_WORK/states")
[ "$status" = unknown ] && { echo "dpkg-query: no packages found matching $3" >&2; exit 1; }
echo "${status:-install ok installed}"
FAKE
cat >"$bin/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_WORK/log"
FAKE
cat >"$bin/sudo" <<'FAKE'
#!/bin/bash
echo "sudo $*" >>"$FAKE_WORK/log"
[ "$1" = -n ] && shift
exec "$@"
FAKE
cat >"$bin/id" <<'FAKE'
#!/bin/bash
echo "$FAKE_UID"
FAKE
chmod +x "$bin"/*

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the installer, with the options in $flags, as user FAKE_UID with the
# package states given as arguments; leaves its exit status in $status and
# its calls in $log.
flags=()
run() {
  local uid=$1
  shift
  printf '%s\n' "$@" >"$work/states"
  : >"$work/log"
  env -i PATH="$bin" FAKE_WORK="$work" FAKE_UID="$uid" /usr/bin/setsid -w "$script" "${flags[@]}" \
    >"$work/out" 2>&1
  status=$?
  log=$(cat "$work/log")
}

run 0
[ "$status" -eq 0 ] && [ -z "$log" ] || fail "all installed: status $status, calls: $log"

run 0 "tmux deinstall ok config-files"
[ "$status" -eq 0 ] || fail "removed tmux: status $status"
grep -qx "apt-get install -y -qq tmux" <<<"$log" || fail "removed tmux not installed: $log"
grep -q sudo <<<"$log" && fail "root went through sudo: $log"

run 1000 "tmux unknown" "file unknown"
[ "$status" -eq 0 ] || fail "as a user: status $status"
grep -qx "sudo -n apt-get update -qq" <<<"$log" || fail "as a user without a terminal: $log"
grep -qx "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq tmux file" <<<"$log" ||
  fail "as a user without a terminal: $log"

rm "$bin/sudo"
run 1000 "tmux unknown"
[ "$status" -eq 1 ] || fail "no sudo: status $status"
grep -q "apt-get install tmux" "$work/out" || fail "no sudo: no advice in $(cat "$work/out")"
[ -z "$log" ] || fail "no sudo: calls $log"

# The options add their packages, together or apart; npm only where none is on PATH.
flags=(--web)
run 0 "emscripten unknown" "chromium unknown" "npm unknown"
grep -qx "apt-get install -y -qq emscripten chromium npm" <<<"$log" || fail "--web, no npm: $log"
printf '#!/bin/bash\n' >"$bin/npm"
chmod +x "$bin/npm"
run 0 "emscripten unknown" "chromium unknown" "clang unknown" "npm unknown"
grep -qx "apt-get install -y -qq emscripten chromium" <<<"$log" || fail "--web: $log"
flags=(--fuzz --web)
run 0 "emscripten unknown" "clang unknown"
grep -qx "apt-get install -y -qq clang emscripten" <<<"$log" || fail "--fuzz --web: $log"
flags=(--wasm)
run 0 "emscripten unknown"
[ "$status" -eq 2 ] && [ -z "$log" ] || fail "unknown option: status $status, calls: $log"
flags=()

[ "$failures" -eq 0 ] && echo "install-deps: all cases pass"
exit $((failures > 0))
