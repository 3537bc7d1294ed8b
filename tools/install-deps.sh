#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make deb` need,
# when any is missing (the tests check the manual page with mandoc, the
# package with debhelper and lintian, the completion in bash, zsh and fish). With --fuzz, also the compiler and runtime the
# fuzzer needs; with --web, the WebAssembly compiler and the browser the
# page is tested in. Runs on its own, before make exists: as root it calls
# apt-get, otherwise sudo, which may ask for a password only when there is
# a terminal to ask on.
set -euo pipefail

packages=(cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev zlib1g-dev nlohmann-json3-dev tmux dpkg-dev file locales
          mandoc debhelper lintian bash-completion zsh fish procps)
fuzz_packages=(clang libclang-rt-14-dev)
web_packages=(emscripten chromium)
for flag in "$@"; do
  case "$flag" in
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    --web)
      packages+=("${web_packages[@]}")
      # Node.js comes with emscripten; Debian's npm, which installs the browser
      # tests' tools, only where no npm is on PATH (another Node.js has its own).
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "usage: install-deps.sh [--fuzz] [--web]" >&2; exit 2 ;;
  esac
done

# A package counts only when dpkg has it fully installed: a removed package
# whose configuration files remain is "deinstall ok config-files".
installed() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -qx 'install ok installed'
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif ! command -v sudo >/dev/null; then
  echo "Please install them as root: apt-get install ${missing[*]}" >&2
  exit 1
elif { : </dev/tty; } 2>/dev/null; then
  as_root=(sudo)
else
  as_root=(sudo -n)  # no terminal: fail at once rather than wait for a password
fi
if ! "${as_root[@]}" apt-get update -qq ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; then
  echo "Could not install them; as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
