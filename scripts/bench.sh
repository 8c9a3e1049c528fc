#!/usr/bin/env bash
# Builds and runs the benchmarks, in isolation. Each measures its work and a floor in the same run; the status is 1 if
# a ratio is over its limit. Arguments go to every benchmark: scripts/bench.sh --benchmark_filter=PageChange
set -euo pipefail
cd "$(dirname "$0")/.."
benchmarks=(program-bench editor-bench response-bench plot-bench)
scripts/build.sh "${benchmarks[@]}"
status=0
for benchmark in "${benchmarks[@]}"; do
  scripts/isolated.sh "build/bench/$benchmark" "$@" || status=1
done
exit "$status"
