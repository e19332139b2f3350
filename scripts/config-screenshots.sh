#!/usr/bin/env bash
# Screenshots of each page of the configuration dialog, to look at:
#   scripts/with-wine.sh build/windows/shots scripts/config-screenshots.sh OUTDIR [DPI]
# DPI (default 96) is set as the Wine prefix's display scaling before the dialog opens.
# Writes OUTDIR/page-0.png .. page-4.png (glyph options, looks, music, screen options, about).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: config-screenshots.sh OUTDIR [DPI]}")
dpi=${2:-96}
bin=build/windows/bin
mkdir -p "$out"
/usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
/usr/lib/wine/wine64 "$bin/glyphrain.scr" /c &
saver=$!
for tab in 0 1 2 3 4; do
  /usr/lib/wine/wine64 "$bin/config_tab_selector.exe" "$tab"
  sleep 0.5  # let the X server show what the dialog painted
  xwd -root -silent | convert xwd:- "$out/page-$tab.png"
done
kill "$saver" 2>/dev/null || true
wait "$saver" 2>/dev/null || true
echo "screenshots in $out"
