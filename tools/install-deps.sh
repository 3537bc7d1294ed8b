#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, when any is missing.
# With --fuzz, also the compiler and runtime the fuzzer needs.
set -euo pipefail

packages=(cmake ninja-build g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev zlib1g-dev nlohmann-json3-dev tmux)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Please install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
