#!/usr/bin/env bash
# Looks at the configuration dialog the way a user would, at several display
# scalings: every tab of glyphrain.scr /c, screenshot at 96, 144 and 192 DPI
# (100, 150 and 200 %), on a private Xvfb display large enough for the largest.
#   scripts/dialog-shots.sh [OUTDIR] [DPI...]    (default build/dialog-shots, 96 144 192)
# Needs build/windows (scripts/build.sh windows). Writes OUTDIR/tab-N-DPIdpi.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/dialog-shots}"); shift || true
mkdir -p "$out"
GLYPHRAIN_SCREEN=1600x1200x24 scripts/with-wine.sh build/windows/dialog-shots-prefix bash -s "$out" "$@" <<'SESSION'
set -euo pipefail
out=$1; shift
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(96 144 192)
wine=/usr/lib/wine/wine64
for dpi in "${dpis[@]}"; do
  $wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  # The scaling is read when the Wine session starts.
  /usr/lib/wine/wineserver -k || true
  /usr/lib/wine/wineserver -p 300 || true
  $wine build/windows/bin/glyphrain.scr /c & pid=$!
  sleep 4
  # The dialog opens with the tab strip focused: the arrow keys walk the tabs.
  for tab in 0 1 2 3; do
    [ "$tab" = 0 ] || { xdotool key Right; sleep 1; }
    xwd -root -silent | convert xwd:- -trim +repage "$out/tab-$tab-${dpi}dpi.png"
  done
  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
  echo "shots: $dpi dpi"
done
SESSION
