#!/usr/bin/env bash
# Runs a command inside a private Wine session: its own Xvfb display and a fresh
# 64-bit Wine prefix in the given folder. Stops exactly the processes it started.
#   scripts/with-wine.sh [--two-screens|--virtual-desktop] PREFIX_DIR command [args...]
# The command sees DISPLAY and WINEPREFIX; scripts/wine-exec.sh runs Windows
# programs in that session (CMake uses it as the test emulator).
# --two-screens gives Wine a desktop of two monitors: a nested Xephyr server
# inside the Xvfb with two screens joined by Xinerama, a 4:3 1024x768 at (0, 0)
# and a 16:9 800x450 at (1024, 0) (GLYPHRAIN_SECOND_SCREEN changes the second's size).
# --virtual-desktop runs every program on a 1024x768 Wine virtual desktop,
# whose size a display-mode change really changes (the plain session has one
# mode only), with the messages the system sends about it.
set -euo pipefail
two_screens=0
virtual_desktop=0
if [ "${1:-}" = "--two-screens" ]; then two_screens=1; shift; fi
if [ "${1:-}" = "--virtual-desktop" ]; then virtual_desktop=1; shift; fi
prefix=$(realpath -m "$1"); shift

xvfb_pid=""
xephyr_pid=""
stop() {
  [ -n "$1" ] && kill "$1" 2>/dev/null || true
  [ -n "$1" ] && wait "$1" 2>/dev/null || true
}
# Ends the prefix's Wine server and waits until it is gone: the server's socket
# is named after the prefix folder's inode, so a folder made later could meet a
# server that is still shutting down.
stop_wineserver() {
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver -w 2>/dev/null || true
}
cleanup() {
  stop_wineserver
  stop "$xephyr_pid"
  stop "$xvfb_pid"
}
trap cleanup EXIT

# Starts an X server that picks a free display number itself and writes it to
# descriptor 3 (a file here); sets DISPLAY to it and server_pid to its process.
start_server() {
  local what=$1; shift
  local displayfile
  displayfile=$(mktemp)
  "$@" -displayfd 3 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  server_pid=$!
  for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.05; done
  [ -s "$displayfile" ] || { rm -f "$displayfile"; echo "with-wine: $what did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$displayfile")"
  rm -f "$displayfile"
}

if [ "$two_screens" = 1 ]; then
  start_server Xvfb Xvfb -screen 0 1824x768x24
  xvfb_pid=$server_pid
  start_server Xephyr Xephyr +xinerama -extension RANDR -screen 1024x768 \
    -screen "${GLYPHRAIN_SECOND_SCREEN:-800x450}"
  xephyr_pid=$server_pid
else
  start_server Xvfb Xvfb -screen 0 "${GLYPHRAIN_SCREEN:-1024x768x24}"
  xvfb_pid=$server_pid
fi

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No debugger on a crash (it would hang), no Mono or Gecko installers at boot.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
[ -d "$prefix" ] && stop_wineserver
rm -rf "$prefix"; mkdir -p "$(dirname "$prefix")"
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || { echo "with-wine: wineboot failed" >&2; exit 1; }
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
if [ "$virtual_desktop" = 1 ]; then
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1
  stop_wineserver  # the desktop is made at the next start
fi
/usr/lib/wine/wineserver -p 300 || true
# The virtual desktop's process starts with the first program and would keep
# that program's output open (a test listing read through a pipe never ends):
# start it now, with its output nowhere.
if [ "$virtual_desktop" = 1 ]; then /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true; fi
"$@"
