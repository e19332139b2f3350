#!/usr/bin/env bash
# Looks at the configuration dialog the way a user would, at several display
# scalings and in several languages: every tab of glyphrain.scr /c and the
# message that refuses a damaged glyph picture, screenshot at 96, 144 and 192 DPI
# (100, 150 and 200 %), on a private Xvfb display large enough for the largest.
#   scripts/dialog-shots.sh [OUTDIR] [DPI...]    (default build/dialog-shots, 96 144 192)
# Writes OUTDIR/tab-N-DPIdpi.png and OUTDIR/refusal-DPIdpi.png in the session's
# own language. GLYPHRAIN_SHOT_LOCALES="de_DE ja_JP ..." takes them once for each
# of those locales instead, each in a Wine session of its own started in that
# locale (the program's language, number format and Wine's fonts follow it),
# into OUTDIR/LOCALE/. Needs build/windows (scripts/build.sh windows) and the
# locales (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/dialog-shots}"); shift || true

shots() {  # OUTDIR DPI...
  mkdir -p "$1"
  GLYPHRAIN_SCREEN=1600x1200x24 scripts/with-wine.sh build/windows/dialog-shots-prefix bash -s "$@" <<'SESSION'
set -euo pipefail
out=$1; shift
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(96 144 192)
wine=/usr/lib/wine/wine64
bin=build/windows/bin
damaged=$($wine winepath -w "$bin/glyph-picture-damaged.png" 2>/dev/null | tr -d '\r')
shot() { xdotool mousemove 0 0; sleep 0.5; xwd -root -silent | convert xwd:- -trim +repage "$1"; }
for dpi in "${dpis[@]}"; do
  $wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # The scaling is read when the Wine session starts.
  /usr/lib/wine/wineserver -k || true
  /usr/lib/wine/wineserver -p 300 || true
  $wine "$bin/glyphrain.scr" /c & pid=$!
  for tab in $(seq 0 9); do
    status=0; $wine "$bin/config_tab_selector.exe" "$tab" || status=$?
    [ "$status" = 3 ] && break  # past the last tab
    [ "$status" = 0 ] || { echo "dialog-shots: no dialog" >&2; break; }
    sleep 1
    shot "$out/tab-$tab-${dpi}dpi.png"
  done
  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true
  ready=$(mktemp -u)
  $wine "$bin/refusal_shot_driver.exe" "$damaged" "$($wine winepath -w "$ready" 2>/dev/null | tr -d '\r')" & driver=$!
  for _ in $(seq 300); do [ -e "$ready" ] && break; kill -0 $driver 2>/dev/null || break; sleep 0.1; done
  if [ -s "$ready" ]; then
    # NOTE: a root screenshot shows the message black here (the saver's OpenGL
    # windows change how Wine makes its windows); the message's own window,
    # found by its place, holds its picture, which goes over the screenshot.
    place=$(head -n1 "$ready" | tr -d '\r')
    box=$(xwininfo -root -children | awk -v place="$place" 'index($0, place) && !found {print $1; found = 1}')
    xdotool mousemove 0 0; sleep 0.5
    xwd -root -silent | convert xwd:- "$out/refusal-${dpi}dpi.png"
    if [ -n "$box" ]; then
      xwd -id "$box" -silent | convert "$out/refusal-${dpi}dpi.png" xwd:- -geometry "+${place#*+}" -composite \
        -trim +repage "$out/refusal-${dpi}dpi.png"
    else
      echo "dialog-shots: no window at $place for the message" >&2; xwininfo -root -children | grep -v "no name" | head -5 >&2
    fi
    rm -f "$ready"
  else
    echo "dialog-shots: no refusal shown" >&2
  fi
  wait $driver 2>/dev/null || true
  echo "shots: $out at $dpi dpi"
done
SESSION
}

if [ -z "${GLYPHRAIN_SHOT_LOCALES:-}" ]; then
  shots "$out" "$@"
else
  for locale in $GLYPHRAIN_SHOT_LOCALES; do
    LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 shots "$out/$locale" "$@"
  done
fi
