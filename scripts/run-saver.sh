#!/usr/bin/env bash
# Runs glyphrain.scr full screen under Wine. On the current X display when
# there is one; otherwise on a private Xvfb display, with a screenshot after
# a few seconds written to build/screenshot.png.
#   scripts/run-saver.sh [switch]      (default /s; /c opens the settings)
set -euo pipefail
cd "$(dirname "$0")/.."
switch=${1:-/s}
scr=build/windows/bin/glyphrain.scr
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEPREFIX=${WINEPREFIX:-$PWD/build/windows/run-prefix} WINEDEBUG=-all
  # A new prefix is made on the first run; skip its Mono and Gecko installers.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=d;mshtml=d"}
  exec /usr/lib/wine/wine64 "$scr" "$switch"
fi
shot=$PWD/build/screenshot.png
scripts/with-wine.sh build/windows/run-prefix bash -c '
  /usr/lib/wine/wine64 "$1" "$2" & pid=$!
  sleep "${GLYPHRAIN_SHOT_DELAY:-6}"
  xwd -root -silent | convert xwd:- "$3"
  kill $pid 2>/dev/null || true' _ "$scr" "$switch" "$shot"
echo "screenshot: $shot"
