// One update of the glyph rain (advance every glyph, spawn, remove, sort) at
// the default density and at the page's maximum, in steady state: the rain is
// first run for a simulated minute at 60 updates a second.
#include <benchmark/benchmark.h>

#include "effect/GlyphStreams.h"
#include "effect/SceneView.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmUpUpdates = 60 * 60;

void glyphUpdate(benchmark::State& state) {
  GlyphRainSettings settings;
  settings.density = static_cast<int>(state.range(0));
  RandomGenerator random(20261218);
  GlyphStreams streams(settings, random);
  streams.fillTapes(96);
  const float cameraZ = cameraStartZ(settings.zoomSpeed);
  for (int update = 0; update < kWarmUpUpdates; ++update) streams.advanceGlyphs(kFrameSeconds, cameraZ);

  for (auto _ : state) {
    streams.advanceGlyphs(kFrameSeconds, cameraZ);
    benchmark::DoNotOptimize(streams.glyphList().count());
  }
  state.counters["glyphs"] = streams.glyphList().count();
}
}  // namespace

BENCHMARK(glyphUpdate)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
