#!/usr/bin/env bash
# Builds the native tree and runs every benchmark in it. Extra arguments go to
# each benchmark program (for example --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh native
for program in build/native/bin/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
