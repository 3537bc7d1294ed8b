#!/usr/bin/env bash
# Runs the benchmarks one at a time, naming each as it starts and giving
# its time when it ends, since some of them take a minute: `make bench`.
# Arguments after the program go to each of its runs (--benchmark_filter
# narrows the list).
# Usage: bench.sh PATH_TO_VOLTARIX_BENCH [BENCHMARK_OPTION...]
set -uo pipefail
bench=${1:?usage: bench.sh PATH_TO_VOLTARIX_BENCH [BENCHMARK_OPTION...]}
shift
mapfile -t names < <("$bench" --benchmark_list_tests "$@") || exit 1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  printf '[%d/%d] %s\n' $((i + 1)) ${#names[@]} "$name"
  began=$SECONDS
  # The name as a regular expression that matches it alone.
  pattern="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$name")\$"
  # The machine's description and the table's heading only once.
  if ((i == 0)); then
    "$bench" "$@" --benchmark_filter="$pattern" 2>&1
  else
    "$bench" "$@" --benchmark_filter="$pattern" 2>"$errors" | tail -n +4
  fi
  status=${PIPESTATUS[0]}
  ((status == 0)) || { cat "$errors" >&2; failed=$((failed + 1)); }
  printf '    (%d s)\n' $((SECONDS - began))
done
printf '%d benchmarks in %d s' ${#names[@]} "$SECONDS"
((failed == 0)) && echo || echo ", $failed failed"
exit $((failed > 0))
