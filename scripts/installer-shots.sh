#!/usr/bin/env bash
# Screenshots of the setup program's and the uninstaller's pages, clicked
# through as a user would (after scripts/release.sh):
#   scripts/with-wine.sh build/installer-shots/prefix scripts/installer-shots.sh [OUTDIR]
# Writes OUTDIR (default build/installer-shots) setup-1-welcome.png,
# setup-2-licence.png, setup-3-finish.png, update-1-welcome.png (the same
# setup started again over its install), remove-1-confirm.png,
# remove-2-question.png and remove-3-done.png. Keys go to the window with the
# focus (xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/installer-shots}")
mkdir -p "$out"
wine=/usr/lib/wine/wine64

shot() { sleep "${2:-2}"; xwd -root -silent | convert xwd:- "$out/$1.png"; echo "$out/$1.png"; }
# A window by itself: Wine's message boxes show black in a picture of the root
# window (another visual), but not in one of their own.
shot_window() { sleep 2; import -window "$2" "$out/$1.png"; echo "$out/$1.png"; }
# Waits for a top-level window of that title and gives it the keyboard.
# The newest such window becomes $window; with a count, waits for that many.
focus() {
  local id="" wanted=${2:-1}
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | tail -n1) &&
      [ "$(xdotool search --onlyvisible --name "^$1" | wc -l)" -ge "$wanted" ] && break
    id=""; sleep 0.2
  done
  [ -n "$id" ] || { echo "installer-shots: no window \"$1\"" >&2; exit 1; }
  window=$id
  xdotool windowfocus --sync "$id" 2>/dev/null || true
}

"$wine" dist/GlyphRainSetup.exe &
setup=$!
focus "Glyph Rain Setup"
shot setup-1-welcome
xdotool key Return                    # Next
shot setup-2-licence
xdotool key Return                    # Install
shot setup-3-finish 4
xdotool key Return                    # Finish: Glyph Rain becomes the saver, the settings stay closed
wait "$setup" || true

# The same setup over its own install names what is there and what it becomes.
"$wine" dist/GlyphRainSetup.exe &
setup=$!
focus "Glyph Rain Setup"
shot update-1-welcome
xdotool key Escape                    # Cancel
focus "Glyph Rain Setup" 2            # "Are you sure you want to quit?"
xdotool key Return                    # Yes
wait "$setup" || true

# A stored setting, so that the removal asks about the settings.
"$wine" reg add 'HKCU\Software\Glyph Rain' /v 000_100 /t REG_DWORD /d 1 /f >/dev/null 2>&1
uninstaller=$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glyph Rain' \
  /v UninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *"\(.*\)".*/\1/p')
"$wine" "$uninstaller" &
focus "Glyph Rain Uninstall"
shot remove-1-confirm
xdotool key Return                    # Uninstall
focus "Glyph Rain Uninstall" 2          # the question beside the wizard
shot_window remove-2-question "$window"
xdotool key Return                    # No (the default): keep the settings
shot remove-3-done 3
xdotool key Return                    # Close
sleep 2
echo "screenshots in $out"
