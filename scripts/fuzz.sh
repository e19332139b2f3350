#!/usr/bin/env bash
# Runs the libFuzzer targets of build/fuzz (scripts/build.sh fuzz first).
#   scripts/fuzz.sh smoke        each target for a few seconds (the test command)
#   scripts/fuzz.sh long [SECS]  each target for SECS seconds (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-smoke}
seconds=5
[ "$mode" = long ] && seconds=${2:-60}
shopt -s nullglob
targets=(build/fuzz/bin/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "fuzz: no targets built"; exit 0; }
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"; mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  extra=(); [ -d "$seeds" ] && extra+=("$seeds")
  echo "fuzz: $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=0 "$corpus" "${extra[@]}" 2>"build/fuzz/$name.log" \
    || { tail -50 "build/fuzz/$name.log"; exit 1; }
done
echo "fuzz: every target ran clean"
