#!/usr/bin/env bash
# Runs the libFuzzer targets of build/fuzz (scripts/build.sh fuzz first).
#   scripts/fuzz.sh smoke                    each target for a few seconds (the test command)
#   scripts/fuzz.sh long [SECS] [TARGET...]  each target for SECS seconds (default 60)
#   scripts/fuzz.sh runs COUNT [TARGET...]   each target for COUNT executions
# TARGET names a target (fuzz_font_signs, ...); none: every target. Each ends
# with its number of executions.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-smoke}
[ $# -gt 0 ] && shift
limit=(-max_total_time=5)
case "$mode" in
  smoke) ;;
  long) limit=(-max_total_time="${1:-60}"); [ $# -gt 0 ] && shift ;;
  runs) limit=(-runs="${1:?usage: scripts/fuzz.sh runs COUNT [TARGET...]}"); shift ;;
  *) echo "usage: scripts/fuzz.sh smoke | long [SECS] [TARGET...] | runs COUNT [TARGET...]" >&2; exit 2 ;;
esac
shopt -s nullglob
# Undefined behaviour fails a target like a crash does (UBSan only warns by default).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
targets=(build/fuzz/bin/fuzz_*)
[ $# -gt 0 ] && { targets=(); for name in "$@"; do targets+=("build/fuzz/bin/$name"); done; }
[ ${#targets[@]} -eq 0 ] && { echo "fuzz: no targets built"; exit 0; }
# The targets run side by side (each is one process on one core), so the smoke
# run takes about as long as one target.
pids=(); names=()
for target in "${targets[@]}"; do
  [ -x "$target" ] || { echo "fuzz: no target $target" >&2; exit 2; }
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"; mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  extra=(); [ -d "$seeds" ] && extra+=("$seeds")
  echo "fuzz: $name (${limit[*]})"
  # Crash, leak and slow inputs go under build/fuzz/artifacts, never into the tree.
  mkdir -p build/fuzz/artifacts
  "$target" "${limit[@]}" -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -artifact_prefix="build/fuzz/artifacts/$name-" \
    -print_final_stats=1 "$corpus" "${extra[@]}" 2>"build/fuzz/$name.log" &
  pids+=($!); names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  log="build/fuzz/${names[$i]}.log"
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} found a failure:"; tail -50 "$log"; failed=1
  else
    echo "fuzz: ${names[$i]} ran clean, $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions"
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: every target ran clean"
