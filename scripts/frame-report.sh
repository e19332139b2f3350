#!/usr/bin/env bash
# Runs the frame benchmark (bench_frame_passes) and prints its medians as one
# table: each part of a frame at 1024 × 768 and 1920 × 1080, the reference
# drawing (one glyph at a time) against the fast one (batched), and how many
# times faster the fast one is. "glyph drawing" adds up the flat pass, the
# solid pass and the overlays; "less floor" takes out of each pass the clear
# and glFinish of an empty frame, which on OSMesa copies the frame out and is
# no drawing. Extra arguments go to the benchmark.
#
# With --fill it prints the fill report instead (bench/fill_report.cpp): per
# pass and at both sizes, the primitives sent, their screen area and the
# fragments that are shaded, visible and change the frame.
#
# With --solids [OUTDIR [WIDTH HEIGHT]] it paints the steady rain twice, solid
# glyphs seen small drawing their far meshes and all drawing their full ones,
# and writes both frames and a crop of them side by side (bench/solid_mesh_shots.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh native >/dev/null
if [ "${1:-}" = --fill ]; then exec build/native/bin/fill_report; fi
if [ "${1:-}" = --solids ]; then
  out=${2:-build/solid-shots}
  mkdir -p "$out"
  exec build/native/bin/solid_mesh_shots "$out" "${@:3}"
fi
json=build/native/frame-passes.json
build/native/bin/bench_frame_passes --benchmark_enable_random_interleaving=true --benchmark_repetitions=9 \
  --benchmark_out="$json" --benchmark_out_format=json "$@" >/dev/null
python3 - "$json" <<'PY'
import json, sys

medians = {}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("aggregate_name") == "median":
        part, size, path = run["label"].split("|")
        medians[(part, size, path)] = run["real_time"]

sizes = sorted({size for _, size, _ in medians}, key=lambda s: int(s.split("x")[0]))
def at(part, size, path):
    return medians.get((part, size, path), float("nan"))
def drawing(size, path, less_floor):
    floor = at("floor", size, path) if less_floor else 0.0
    return sum(max(at(part, size, path) - floor, 0.0) if part != "overlays" else at(part, size, path)
               for part in ("flat pass", "solid pass", "overlays"))

rows = [(part, lambda size, path, part=part: at(part, size, path))
        for part in ("simulation", "flat pass", "solid pass", "overlays")]
rows += [("glyph drawing", lambda size, path: drawing(size, path, False)),
         ("  less floor", lambda size, path: drawing(size, path, True))]
rows += [(part, lambda size, path, part=part: at(part, size, path)) for part in ("background", "floor", "paint")]

print("ms per frame, medians".ljust(16) + "".join(f"{size:>28}" for size in sizes))
print(" " * 16 + "".join(f"{'reference':>10}{'fast':>9}{'times':>9}" for _ in sizes))
for name, value in rows:
    line = name.ljust(16)
    for size in sizes:
        reference, fast = value(size, "reference"), value(size, "fast")
        times = f"{reference / fast:.1f}" if fast > 0.0005 else "-"
        line += f"{reference:10.3f}{fast:9.3f}{times:>9}"
    print(line)
PY
