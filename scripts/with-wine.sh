#!/usr/bin/env bash
# Runs a command inside a private Wine session: its own Xvfb display and a fresh
# 64-bit Wine prefix in the given folder. Stops exactly the processes it started.
#   scripts/with-wine.sh PREFIX_DIR command [args...]
# The command sees DISPLAY and WINEPREFIX; scripts/wine-exec.sh runs Windows
# programs in that session (CMake uses it as the test emulator).
set -euo pipefail
prefix=$(realpath -m "$1"); shift

xvfb_pid=""
cleanup() {
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3 (a file here).
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${GLYPHRAIN_SCREEN:-1024x768x24}" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "with-wine: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
rm -f "$displayfile"

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No debugger on a crash (it would hang), no Mono or Gecko installers at boot.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
rm -rf "$prefix"; mkdir -p "$(dirname "$prefix")"
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
/usr/lib/wine/wineserver -p 300 || true
"$@"
