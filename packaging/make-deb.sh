#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from
# a clean copy of the source tree, so that no build folder of the tree ends
# up in the source package and the tree itself stays untouched. In a git
# checkout the copy holds the tracked files as they are now; elsewhere (an
# unpacked source package) every file but the build folders.
# Usage: make-deb.sh SOURCE_FOLDER OUTPUT_FOLDER [DPKG_BUILDPACKAGE_OPTION...]
# The packages (.deb, .dsc, .tar.xz, .changes, .buildinfo) land in
# OUTPUT_FOLDER; a log of the build in OUTPUT_FOLDER/build.log.
set -euo pipefail
source_folder=$(realpath "${1:?usage: make-deb.sh SOURCE_FOLDER OUTPUT_FOLDER [OPTION...]}")
output=${2:?usage: make-deb.sh SOURCE_FOLDER OUTPUT_FOLDER [OPTION...]}
shift 2
mkdir -p "$output"
output=$(realpath "$output")
copy="$output/voltarix"
rm -rf "$copy"
mkdir "$copy"
if git -C "$source_folder" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_folder" && git ls-files -z --cached | while IFS= read -r -d '' file; do
     [ -e "$file" ] && printf '%s\0' "$file"
   done | tar --null -T - -cf -) | tar -C "$copy" -xf -
else
  tar -C "$source_folder" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -
fi
echo "Building the Debian package in $copy (log: $output/build.log)"
if ! (cd "$copy" && dpkg-buildpackage -us -uc "$@") >"$output/build.log" 2>&1; then
  tail -n 40 "$output/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $output/build.log" >&2
  exit 1
fi
rm -rf "$copy"
ls "$output"/voltarix_*.deb
