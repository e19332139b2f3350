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
# Undefined behaviour fails a target like a crash does (UBSan only warns by default).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
targets=(build/fuzz/bin/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "fuzz: no targets built"; exit 0; }
# The targets run side by side (each is one process on one core), so the smoke
# run takes about as long as one target.
pids=(); names=()
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"; mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  extra=(); [ -d "$seeds" ] && extra+=("$seeds")
  echo "fuzz: $name for ${seconds}s"
  # Crash, leak and slow inputs go under build/fuzz/artifacts, never into the tree.
  mkdir -p build/fuzz/artifacts
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -artifact_prefix="build/fuzz/artifacts/$name-" \
    -print_final_stats=0 "$corpus" "${extra[@]}" 2>"build/fuzz/$name.log" &
  pids+=($!); names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} found a failure:"; tail -50 "build/fuzz/${names[$i]}.log"; failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: every target ran clean"
