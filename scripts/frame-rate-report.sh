#!/usr/bin/env bash
# Measures what the full-screen saver costs under Wine with llvmpipe held to two
# rendering threads (LP_NUM_THREADS=2, the share of a laptop without a usable GPU):
# the frames a second at "Infinite" and the CPU seconds per second of run at the
# 30 fps cap, with the spread of the frame intervals, at 1024 x 768 and
# 1920 x 1080. Each BIN_DIR is the bin folder of a Windows build
# (build/windows/bin of any commit, with its frame_timing_probe.exe); the builds
# run in turn, round after round, in one Wine session per screen size, so that
# a drift in the machine's load touches them alike.
#   scripts/frame-rate-report.sh [-r ROUNDS] [-s SECONDS] [-g LABEL:SETTING=VALUE,...] BIN_DIR [BIN_DIR ...]
# Each -g names a set of settings (values of HKCU\Software\Glyph Rain, as
# REG_DWORD, for example -g soft:000_030=1) that every build also runs with,
# in turn with the others; without -g the builds run with the defaults.
# Prints one table per size: per build (and set) the median over the rounds
# (and the lowest and highest), and each against the first.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --inside ]; then
  # In the Wine session: ROUNDS SECONDS OUT SCREEN VARIANTS BIN_DIR...
  shift
  rounds=$1 seconds=$2 out=$3 screen=$4 variants=$5; shift 5
  key='HKCU\Software\Glyph Rain'
  IFS=';' read -r -a sets <<<"$variants"
  for round in $(seq "$rounds"); do
    for bin in "$@"; do
      for variant in "${sets[@]}"; do
        label=${variant%%:*}
        scripts/wine-exec.sh reg delete "$key" /f >/dev/null 2>&1 || true
        IFS=',' read -r -a settings <<<"${variant#*:}"
        for setting in "${settings[@]}"; do
          [ -n "$setting" ] && scripts/wine-exec.sh reg add "$key" /v "${setting%%=*}" /t REG_DWORD /d "${setting#*=}" /f >/dev/null
        done
        name=$bin; [ -n "$label" ] && name="$bin|$label"
        for rate in 5 2; do  # the targetFrameRate indices of "Infinite" and 30 fps
          line=$(LP_NUM_THREADS=2 scripts/wine-exec.sh "$bin/frame_timing_probe.exe" "$rate" "$seconds" | tr -d '\r')
          echo "screen=$screen round=$round bin=$name rate=$rate $line" | tee -a "$out" >&2
        done
      done
    done
    scripts/wine-exec.sh reg delete "$key" /f >/dev/null 2>&1 || true
    if [ -f "$bin/cleared_frame_program.exe" ]; then  # the last build's, where it has one
      line=$(LP_NUM_THREADS=2 scripts/wine-exec.sh "$bin/cleared_frame_program.exe" "$seconds" | tr -d '\r' | tail -n1)
      echo "screen=$screen round=$round bin=cleared $line" | tee -a "$out" >&2
    fi
  done
  exit 0
fi

rounds=3
seconds=5
variants=()
while getopts "r:s:g:" option; do
  case $option in
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    g) [[ $OPTARG == *:* ]] || { echo "frame-rate-report: -g wants LABEL:SETTING=VALUE,..." >&2; exit 2; }
       variants+=("$OPTARG") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-r ROUNDS] [-s SECONDS] [-g LABEL:SETTING=VALUE,...] BIN_DIR [BIN_DIR ...]" >&2; exit 2; }
[ ${#variants[@]} -gt 0 ] || variants=(":")
joined=$(IFS=';'; echo "${variants[*]}")
bins=()
for bin in "$@"; do
  [ -f "$bin/frame_timing_probe.exe" ] || { echo "frame-rate-report: no frame_timing_probe.exe in $bin" >&2; exit 2; }
  bins+=("$(realpath "$bin")")
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for screen in 1024x768x24 1920x1080x24; do
  GLYPHRAIN_SCREEN=$screen scripts/with-wine.sh "build/windows/wineprefix-frame-rate" \
    "$0" --inside "$rounds" "$seconds" "$results" "$screen" "$joined" "${bins[@]}"
done

names=()
for bin in "${bins[@]}"; do
  for variant in "${variants[@]}"; do
    label=${variant%%:*}
    if [ -n "$label" ]; then names+=("$bin|$label"); else names+=("$bin"); fi
  done
done
python3 - "$results" "${names[@]}" <<'PY'
import re, statistics, sys

rows = [dict(re.findall(r"(\w+)=(\S+)", line)) for line in open(sys.argv[1])]
bins = sys.argv[2:]

def values(screen, bin, rate, field):
    return [float(r[field]) for r in rows
            if r.get("screen") == screen and r.get("bin") == bin and r.get("rate") == rate and field in r]

def summary(numbers):
    if not numbers:
        return "-", None
    median = statistics.median(numbers)
    return f"{median:.3g} ({min(numbers):.3g}-{max(numbers):.3g})", median

for screen in ("1024x768x24", "1920x1080x24"):
    print(f"\n{screen.rsplit('x', 1)[0]}, medians of {len(values(screen, bins[0], '5', 'fps'))} rounds (lowest-highest)")
    print(f"{'build':<44}{'fps at Infinite':>22}{'interval sd ms':>17}{'CPU s/s at 30 fps':>22}{'interval sd ms':>17}")
    first = None
    for bin in bins:
        fps_text, fps = summary(values(screen, bin, "5", "fps"))
        sd_text, _ = summary(values(screen, bin, "5", "intervalSdMs"))
        cpu_text, cpu = summary(values(screen, bin, "2", "cpuSecondsPerSecond"))
        sd30_text, _ = summary(values(screen, bin, "2", "intervalSdMs"))
        print(f"{bin[-44:]:<44}{fps_text:>22}{sd_text:>17}{cpu_text:>22}{sd30_text:>17}")
        if first is None:
            first = (fps, cpu)
        elif fps and cpu and first[0] and first[1]:
            print(f"{'  against the first':<44}{fps / first[0]:>21.2f}x{'':>17}{cpu / first[1]:>21.2f}x")
    cleared = [float(r["fps"]) for r in rows if r.get("screen") == screen and r.get("bin") == "cleared" and "fps" in r]
    if cleared:
        cleared_text, _ = summary(cleared)
        print(f"{'cleared frames only (the ceiling)':<44}{cleared_text:>22}")
PY
