#!/usr/bin/env bash
# Looks at the picture the way a user would: for each of a set of settings, the
# real glyphrain.scr full screen with X screenshots at about 1, 5 and 10 seconds,
# and the preview (which X screenshots cannot show under Wine) through the
# picture capture driver's OpenGL read-back at the same times, and the settings
# dialog's Looks page with its live preview of those settings.
#   scripts/picture-shots.sh [OUTDIR] [CONFIG...]    (default build/shots, all configs)
# Needs build/windows (scripts/build.sh windows). Writes OUTDIR/CONFIG-full-Ns.png,
# OUTDIR/CONFIG-preview-Ns.png and OUTDIR/CONFIG-looks-page.png (the dialog, cut out). GLYPHRAIN_SCREEN (WIDTHxHEIGHTxDEPTH) sets
# the screen's size, for other shapes; GLYPHRAIN_BIN (a folder) takes the
# programs from another build's bin folder, to compare builds.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/shots}"); shift || true
mkdir -p "$out"
bin=$(realpath "${GLYPHRAIN_BIN:-build/windows/bin}")
scripts/with-wine.sh build/windows/shots-prefix bash -s "$out" "$bin" "$@" <<'SESSION'
set -euo pipefail
out=$1; bin=$2; shift 2
wine=/usr/lib/wine/wine64
scr=$bin/glyphrain.scr
capture=$bin/picture_capture.exe
key='HKCU\Software\Glyph Rain'
# Effect values are 000_100 (3D glyph mode) to 000_115; 000_001 and 000_013 are
# the frame-rate and date-and-time switches, 000_020 the picture shape (0 stretches),
# 000_030 the glow (0 off, 1 soft, 2 strong; left alone, automatic: off on llvmpipe);
# look=N stores designed look N (effect/GlyphLooks.cpp: its options, colours and
# number) through the settings store driver; the values after it go over it.
declare -A configs=(
  [default]=""
  [rain2]="000_111=1"
  [binary]="000_111=2"
  [allchars]="000_111=3"
  [numeric]="000_111=4"
  [symbols]="000_111=5"
  [alphabet]="000_111=6"
  [alphanumeric]="000_111=7"
  [invaders]="000_111=8"
  [mirrory]="000_100=2"
  [hallucinogenic]="000_109=1"
  [plain]="000_102=0 000_108=0 000_109=0"
  [overlays]="000_001=1 000_013=1"
  [stretch]="000_020=0 000_001=1 000_013=1"
  [glow-off]="000_030=0"
  [glow-soft]="000_030=1"
  [glow-strong]="000_030=2"
  [invaders-glow-off]="000_111=8 000_030=0"
  [invaders-glow-soft]="000_111=8 000_030=1"
  [invaders-glow-strong]="000_111=8 000_030=2"
  [mirrory-glow-strong]="000_100=2 000_030=2"
  [hallucinogenic-glow-soft]="000_109=1 000_030=1"
  [drizzle-glow-off]="look=2 000_030=0"
  [drizzle-glow-soft]="look=2 000_030=1"
  [drizzle-glow-strong]="look=2 000_030=2"
  [storm-glow-off]="look=3 000_030=0"
  [storm-glow-soft]="look=3 000_030=1"
  [storm-glow-strong]="look=3 000_030=2"
  [terminal]="look=4"
  [arcade]="look=5"
)
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(default rain2 binary allchars numeric symbols alphabet alphanumeric invaders mirrory hallucinogenic plain overlays stretch)
for name in "${names[@]}"; do
  $wine reg delete "$key" /f >/dev/null 2>&1 || true
  for setting in ${configs[$name]}; do
    if [ "${setting%%=*}" = look ]; then
      $wine "$bin/settings_store_driver.exe" save-look "${setting#*=}" >/dev/null
    else
      $wine reg add "$key" /v "${setting%%=*}" /t REG_DWORD /d "${setting#*=}" /f >/dev/null
    fi
  done
  $wine "$scr" /s & pid=$!
  last=0
  for at in 1 5 10; do
    sleep $((at - last)); last=$at
    xwd -root -silent | convert xwd:- "$out/$name-full-${at}s.png"
  done
  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
  $wine "$capture" preview "$(winepath -w "$out" 2>/dev/null || echo Z:$out)" 1 5 10 >/dev/null || echo "preview capture failed: $name" >&2
  for at in 1 5 10; do
    [ -f "$out/preview-${at}s.ppm" ] && convert "$out/preview-${at}s.ppm" "$out/$name-preview-${at}s.png" && rm "$out/preview-${at}s.ppm"
  done
  # The settings dialog on its Looks page, its preview running for a few seconds.
  $wine "$scr" /c & pid=$!
  sleep 4
  $wine "$bin/config_tab_selector.exe" 1
  sleep 4
  xwd -root -silent | convert xwd:- -trim +repage "$out/$name-looks-page.png"
  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
  echo "shots: $name"
done
SESSION
