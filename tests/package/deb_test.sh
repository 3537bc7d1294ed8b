#!/usr/bin/env bash
# The Debian package as a sponsor checks it: dpkg-buildpackage builds the
# source and binary packages from a clean copy of the tree (without the
# tests: the suite this runs in is running them); lintian --pedantic -I -E
# finds nothing that is not overridden with a reason; the unpacked package
# holds what it should, hardened and stripped, and passes the commands of
# debian/tests. Then `make install` from the built tree gives a stripped
# program without .comment too.
# Usage: deb_test.sh SOURCE_FOLDER BUILD_FOLDER
set -u
source_folder=$(realpath "${1:?usage: deb_test.sh SOURCE_FOLDER BUILD_FOLDER}")
build=$(realpath "${2:?usage: deb_test.sh SOURCE_FOLDER BUILD_FOLDER}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DEB_BUILD_OPTIONS="nocheck parallel=8" \
  "$source_folder/packaging/make-deb.sh" "$source_folder" "$work/out" -Pnocheck >/dev/null ||
  { echo "FAIL: dpkg-buildpackage" >&2; exit 1; }
release=$(dpkg-parsechangelog -l "$source_folder/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$work/out/voltarix_${release}_${arch}.deb
for file in "$deb" "$work/out/voltarix_$release.dsc" "$work/out/voltarix_${release}_${arch}.changes"; do
  [ -f "$file" ] || { echo "FAIL: no $(basename "$file")" >&2; exit 1; }
done

# lintian: every tag shown (E W I P X) fails; an override needs a comment.
lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental \
  "$work/out/voltarix_${release}_${arch}.changes" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian"; }
for overrides in "$source_folder"/debian/*lintian-overrides "$source_folder"/debian/source/lintian-overrides; do
  [ -f "$overrides" ] || continue
  awk 'NF && !/^#/ && previous !~ /^#/ { print FILENAME ": no reason above: " $0; bad = 1 }
       { previous = $0 } END { exit bad }' "$overrides" >&2 || fail "an override without a reason"
done

dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
program=$work/root/usr/bin/voltarix
first_line=$("$program" --version | head -n 1)
[ "$first_line" = "voltarix $release" ] || fail "packaged --version begins '$first_line'"
doc=usr/share/doc/voltarix
for file in usr/share/man/man1/voltarix.1.gz $doc/copyright $doc/changelog.gz $doc/README.md.gz \
            usr/share/bash-completion/completions/voltarix usr/share/zsh/vendor-completions/_voltarix \
            usr/share/fish/vendor_completions.d/voltarix.fish; do
  [ -s "$work/root/$file" ] || fail "$file missing from the package"
done
[ -e "$work/root/$doc/LICENSE" ] && fail "LICENSE beside the copyright file"
# Every picture and page the README links to is in the package.
links=$(zcat "$work/root/$doc/README.md.gz" | grep -oE '\]\([^)#]+\)' | sed 's/^](//; s/)$//' |
        grep -v '://')
for link in $links; do
  [ -e "$work/root/$doc/$link" ] || fail "the packaged README links to $link, which is not there"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libpng16-16; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# Stripped, without .comment, PIE, bound at once, relocated read-only, fortified.
file -b "$program" | grep -q ', stripped' || fail "the packaged program is not stripped"
readelf -SW "$program" | grep -qE '\.comment|\.debug_' && fail "the packaged program has .comment or debug sections"
readelf -dW "$program" | grep -q 'FLAGS_1.*NOW PIE' || fail "the packaged program is not PIE bound at once"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "the packaged program has no read-only relocations"
nm -D "$program" | grep -q '__[a-z_]*_chk@' || fail "the packaged program has no fortified calls"

# The commands autopkgtest runs, with the unpacked program first on PATH.
for test in $(sed -n 's/^Tests: *//p' "$source_folder/debian/tests/control"); do
  mkdir "$work/autopkgtest-$test"
  (cd "$source_folder" && env PATH="$work/root/usr/bin:$PATH" AUTOPKGTEST_TMP="$work/autopkgtest-$test" \
     "debian/tests/$test") >"$work/$test.log" 2>&1 || { cat "$work/$test.log" >&2; fail "debian/tests/$test"; }
done

make -C "$source_folder" --no-print-directory install BUILD="$build" PREFIX=/usr \
  DESTDIR="$work/stage" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "make install"; }
[ -f "$work/stage/usr/bin/voltarix" ] && {
  file -b "$work/stage/usr/bin/voltarix" | grep -q ', stripped' || fail "make install: not stripped"
  readelf -SW "$work/stage/usr/bin/voltarix" | grep -q '\.comment' && fail "make install: .comment"
}

[ "$failures" -eq 0 ] && echo "package $(basename "$deb"): all checks pass"
exit $((failures > 0))
