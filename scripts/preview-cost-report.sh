#!/usr/bin/env bash
# What the live previews of the glyph options and looks pages cost: opens the
# settings dialog (glyphrain.scr /c) in a private Wine session and prints the
# CPU time the dialog's process used (every thread, the renderer's included,
# from /proc) and the prefix's Wine server's, over SECONDS with the glyph
# options page shown (its preview running), then the looks page (its larger
# preview running), then the music page (no preview).
#   scripts/preview-cost-report.sh [SECONDS]    (default 60; after scripts/build.sh windows)
# llvmpipe keeps to LP_NUM_THREADS rendering threads (default 2, as the other reports).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
scripts/with-wine.sh build/windows/preview-cost-prefix bash -s "$seconds" <<'SESSION'
set -euo pipefail
seconds=$1
wine=/usr/lib/wine/wine64
ticks=$(getconf CLK_TCK)
/usr/lib/wine/wineserver -p 300 || true
# The prefix's server: the one working in a folder named after the prefix's device and inode.
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
server_pid=""
for status in /proc/[0-9]*/cwd; do
  pid=${status#/proc/}; pid=${pid%/cwd}
  [ "$(basename "$(readlink "$status" 2>/dev/null)")" = "$server_dir" ] && server_pid=$pid && break
done
# User and system time of a process, in clock ticks (fields 14 and 15 after the name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
$wine build/windows/bin/glyphrain.scr /c & dialog_pid=$!
sleep 5  # set up, the preview running
measure() {
  local d0 s0 d1 s1
  d0=$(cpu_ticks "$dialog_pid"); s0=$([ -n "$server_pid" ] && cpu_ticks "$server_pid" || echo 0)
  sleep "$seconds"
  d1=$(cpu_ticks "$dialog_pid"); s1=$([ -n "$server_pid" ] && cpu_ticks "$server_pid" || echo 0)
  awk -v what="$1" -v d=$((d1 - d0)) -v s=$((s1 - s0)) -v t="$ticks" -v n="$seconds" 'BEGIN {
    printf "%-34s dialog %6.2f s CPU (%5.1f %% of one core), Wine server %5.2f s (%4.1f %%)\n",
           what, d / t, 100 * d / t / n, s / t, 100 * s / t / n }'
}
[ -n "$server_pid" ] || echo "the Wine server of $server_dir was not found: its time reads 0"
echo "CPU over ${seconds} s, LP_NUM_THREADS=$LP_NUM_THREADS, $(tr '\0' ' ' < /proc/$dialog_pid/cmdline)"
measure "glyph options page (preview on)"
xdotool key Right  # the tab strip has the focus: the next page
sleep 2            # the looks page's preview makes its scene
measure "looks page (larger preview on)"
xdotool key Right
sleep 1
measure "music page (previews stopped)"
kill "$dialog_pid" 2>/dev/null || true; wait "$dialog_pid" 2>/dev/null || true
SESSION
