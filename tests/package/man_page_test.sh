#!/usr/bin/env bash
# The manual page formats without a single warning from groff (all
# warnings on) and, where installed, from mandoc's lint; fails when neither
# is installed, as tools/install-deps.sh installs mandoc.
# Usage: man_page_test.sh PATH_TO_MAN_PAGE
set -u
page=${1:?usage: man_page_test.sh PATH_TO_MAN_PAGE}
checked=0
if command -v groff >/dev/null; then
  out=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$out" ] || { echo "FAIL: groff: $out" >&2; exit 1; }
  checked=1
fi
if command -v mandoc >/dev/null; then
  out=$(mandoc -Tlint -W warning "$page" 2>&1)
  [ -z "$out" ] || { echo "FAIL: mandoc: $out" >&2; exit 1; }
  checked=1
fi
[ "$checked" -eq 1 ] || { echo "FAIL: neither groff nor mandoc is installed (tools/install-deps.sh installs mandoc)" >&2; exit 1; }
echo "manual page: no warnings"
