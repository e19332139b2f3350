#!/usr/bin/env bash
# How long the full-screen saver takes to show its first frame, against the
# least an OpenGL program can do here: in one warm Wine session, alternately
# the cleared frame program (tests/wine/drivers/cleared_frame_program.cpp, one
# cleared frame, then it exits) and `glyphrain.scr /s` (its debug line "First
# frame shown T ms after the process started", shell/FirstFrameNote.h; the run
# is ended once the line is out). Both measure from the creation of their
# process; "launch" is from the start of the wine command to the frame (the
# program's exit, or the line seen, polled every 5 ms).
#   scripts/startup-report.sh [ROUNDS] [SETTING=VALUE ...]    (default 10 rounds, stored defaults)
# SETTING is a value name of HKCU\Software\Glyph Rain (for example 000_111=8
# for the Invaders set). Needs build/windows (scripts/build.sh windows).
# GLYPHRAIN_SCREEN (WIDTHxHEIGHTxDEPTH) sets the screen's size.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=10
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then rounds=$1; shift; fi
scripts/with-wine.sh build/windows/startup-prefix bash -s "$rounds" "$@" <<'SESSION'
set -euo pipefail
rounds=$1; shift
wine=/usr/lib/wine/wine64
scr=build/windows/bin/glyphrain.scr
cleared=build/windows/bin/cleared_frame_program.exe
key='HKCU\Software\Glyph Rain'
$wine reg delete "$key" /f >/dev/null 2>&1 || true
for setting in "$@"; do
  $wine reg add "$key" /v "${setting%%=*}" /t REG_DWORD /d "${setting#*=}" /f >/dev/null
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
now() { date +%s%N; }

# One run of the saver: prints "FRAME_MS LAUNCH_MS" once its first frame is noted.
saver_run() {
  : >"$log"
  local start pid line
  start=$(now)
  WINEDEBUG=warn+debugstr $wine "$scr" /s 2>"$log" &
  pid=$!
  for _ in $(seq 2000); do
    line=$(grep -o 'First frame shown [0-9.]* ms' "$log" || true)
    [ -n "$line" ] && break
    sleep 0.005
  done
  local seen=$(now)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$line" ] || { echo "the saver noted no first frame" >&2; exit 1; }
  echo "$(echo "$line" | awk '{print $4}') $(( (seen - start) / 1000000 ))"
}

# One run of the cleared frame program: prints "FRAME_MS LAUNCH_MS".
cleared_run() {
  local start output
  start=$(now)
  output=$($wine "$cleared")
  echo "$(echo "$output" | sed -n 's/.*firstFrameMs=\([0-9.]*\).*/\1/p') $(( ($(now) - start) / 1000000 ))"
}

cleared_run >/dev/null; saver_run >/dev/null  # warm-up: libraries and artwork in the page cache
results=$(mktemp)
for round in $(seq "$rounds"); do
  echo "cleared $(cleared_run)" >>"$results"
  echo "saver $(saver_run)" >>"$results"
done
python3 - "$results" <<'PY'
import statistics, sys
runs = {"cleared": [], "saver": []}
for line in open(sys.argv[1]):
    kind, frame, launch = line.split()
    runs[kind].append((float(frame), float(launch)))
def row(name, values):
    return f"{name:<34}{min(values):9.1f}{statistics.median(values):9.1f}{max(values):9.1f}"
print(f"{'first frame, ms (' + str(len(runs['saver'])) + ' rounds)':<34}{'min':>9}{'median':>9}{'max':>9}")
for kind, title in (("cleared", "cleared frame program"), ("saver", "glyphrain.scr /s")):
    print(row(f"{title}, from process", [f for f, _ in runs[kind]]))
    print(row(f"{title}, from launch", [l for _, l in runs[kind]]))
pairs = [s[0] - c[0] for c, s in zip(runs["cleared"], runs["saver"])]
print(row("saver beyond program, per round", pairs))
PY
rm -f "$results"
SESSION
