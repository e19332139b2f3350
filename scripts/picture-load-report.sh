#!/usr/bin/env bash
# What a glyph picture costs a run and the dialog: the full-screen saver's
# first frame (its debug line "First frame shown T ms after the process
# started") and its peak memory (VmHWM of its process) with the "Picture..."
# set on a small picture, a 6144 x 2304 one, a 2736 x 6126 one and a 550-byte
# picture padded to 1.5 GB (sparse), and the settings dialog's peak memory
# three seconds after it opened on each (its sample reads the picture), in one
# warm Wine session; the median of the rounds.
#   scripts/picture-load-report.sh [ROUNDS]        (default 3; needs scripts/build.sh windows)
# GLYPHRAIN_BIN names another build's bin folder (build/windows/bin by default), to compare.
# GLYPHRAIN_SCREEN (WIDTHxHEIGHTxDEPTH) sets the screen's size.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
pictures=$(realpath -m build/picture-load)
mkdir -p "$pictures"
python3 - "$pictures" <<'PY'
import os, struct, sys, zlib
folder = sys.argv[1]

def png(path, width, height, cell_pixel):
    """An 8-bit RGB PNG whose pixels cell_pixel(cell, x, y) gives, per 16 x 6 cell."""
    if os.path.exists(path):
        return
    cw, ch = width // 16, height // 6
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = bytearray()
        for cx in range(16):
            cell = (y // ch) * 16 + cx
            line += cell_pixel(cell, y % ch, cw)
        rows += line
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))

def bars(cell, y, cw):
    # A bright stroke of the cell's own width on black: a glyph-like picture.
    on = bytes((40 + 2 * cell, 255, 200)) * (cw // 3)
    off = b"\0\0\0" * (cw - cw // 3)
    return (on + off) if (y // 4 + cell) % 3 else off + on

png(f"{folder}/small.png", 16 * 32, 6 * 48, bars)
png(f"{folder}/6144x2304.png", 6144, 2304, bars)
png(f"{folder}/2736x6126.png", 2736, 6126, lambda cell, y, cw: (b"\0\0\0" if y % 64 else b"\xff\xff\xff") * cw)
padded = f"{folder}/padded-1.5GB.png"
if not os.path.exists(padded):
    png(f"{folder}/tiny.png", 16 * 2, 6 * 2, bars)
    with open(f"{folder}/tiny.png", "rb") as f:
        data = f.read()
    with open(padded, "wb") as out:
        out.write(data)
        out.truncate(3 << 29)  # 1.5 GiB, the rest a hole
for name in sorted(os.listdir(folder)):
    print(f"{name:<18}{os.path.getsize(f'{folder}/{name}'):>14,} bytes")
PY
scripts/with-wine.sh build/windows/picture-load-prefix bash -s "$rounds" "$pictures" <<'SESSION'
set -euo pipefail
rounds=$1 pictures=$2
wine=/usr/lib/wine/wine64
scr=${GLYPHRAIN_BIN:-build/windows/bin}/glyphrain.scr
key='HKCU\Software\Glyph Rain'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
peak_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status" 2>/dev/null || echo "?"; }

# One full-screen run: prints "FRAME_MS PEAK_MB" once its first frame is noted (and a second later).
saver_run() {
  : >"$log"
  local pid line
  WINEDEBUG=warn+debugstr $wine "$scr" /s 2>"$log" &
  pid=$!
  for _ in $(seq 4000); do
    line=$(grep -o 'First frame shown [0-9.]* ms' "$log" || true)
    [ -n "$line" ] && break
    sleep 0.005
  done
  sleep 1
  local peak=$(peak_mb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(echo "${line:-First frame shown ? ms}" | awk '{print $4}') $peak"
}
# The dialog opened on the picture: prints its peak memory after three seconds.
dialog_run() {
  local pid
  $wine "$scr" /c 2>/dev/null &
  pid=$!
  sleep 3
  local peak=$(peak_mb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$peak"
}
choose() {
  $wine reg delete "$key" /f >/dev/null 2>&1 || true
  $wine reg add "$key" /v 000_111 /t REG_DWORD /d 9 /f >/dev/null
  $wine reg add "$key" /v 000_024 /t REG_SZ /d "Z:$(echo "$1" | tr / '\\')" /f >/dev/null
}
/usr/lib/wine/wineserver -p 300 || true
choose "$pictures/small.png"; saver_run >/dev/null  # warm-up
printf '%-18s%16s%16s%16s\n' picture "first frame ms" "run peak MB" "dialog peak MB"
for name in small.png 6144x2304.png 2736x6126.png padded-1.5GB.png; do
  choose "$pictures/$name"
  frames=() peaks=() dialogs=()
  for _ in $(seq "$rounds"); do
    read -r frame peak < <(saver_run)
    frames+=("$frame") peaks+=("$peak")
    dialogs+=("$(dialog_run)")
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
  printf '%-18s%16s%16s%16s\n' "$name" "$(median "${frames[@]}")" "$(median "${peaks[@]}")" "$(median "${dialogs[@]}")"
done
$wine reg delete "$key" /f >/dev/null 2>&1 || true
SESSION
