#!/usr/bin/env bash
# Builds the Debian package of a built tree into a scratch folder, unpacks
# it with dpkg-deb -x and runs the packaged program; checks its contents,
# the dependencies found from the binary, and lintian's verdict where
# lintian is installed.
# Usage: deb_test.sh PATH_TO_CPACK BUILD_FOLDER
set -u
cpack=${1:?usage: deb_test.sh PATH_TO_CPACK BUILD_FOLDER}
build=$(realpath "${2:?usage: deb_test.sh PATH_TO_CPACK BUILD_FOLDER}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$work"/voltarix_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single voltarix_VERSION_ARCH.deb" >&2; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "voltarix_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
  fail "file name $(basename "$deb") does not match its control fields"

dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
program=$work/root/usr/bin/voltarix
version=$("$program" --version) || fail "packaged --version: status $?"
[ "${version%%$'\n'*}" = "voltarix $(dpkg-deb -f "$deb" Version)" ] || fail "packaged --version printed '$version'"
help=$("$program" --help) || fail "packaged --help: status $?"
grep -q "^Usage: voltarix" <<<"$help" || fail "packaged --help printed no usage"

for file in usr/share/man/man1/voltarix.1.gz usr/share/doc/voltarix/copyright \
            usr/share/doc/voltarix/changelog.gz usr/share/doc/voltarix/README.md; do
  [ -s "$work/root/$file" ] || fail "$file missing from the package"
done
grep -q "^License: Expat" "$work/root/usr/share/doc/voltarix/copyright" ||
  fail "copyright file names no licence"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libpng16-16; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
fi
[ "$failures" -eq 0 ] && echo "package $(basename "$deb"): all checks pass"
exit $((failures > 0))
