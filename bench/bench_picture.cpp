// Whole frames of the glyph rain at the default settings, rendered into a
// 1024 × 768 OSMesa frame with the built-in artwork, in steady state (the rain
// first runs for a simulated minute at 60 updates a second, past the start-up
// message and logo). Reports milliseconds per frame for the simulation (glyph
// and line updates) and for the drawing (paint, finished by glFinish), and the
// drawing again with single layers left out, to show where its time goes.
#include <benchmark/benchmark.h>

#include "SteadyRainScene.h"

namespace {
// What a drawing variant leaves out of the default picture.
enum Variant : int { kDefault, kNoSolidGlyphs, kNoNoise, kNoLines, kNoSparks };

struct Scene : SteadyRainScene {
  explicit Scene(Variant variant)
      : SteadyRainScene(1024, 768, [variant](GlyphRainEffect& effect) {
          if (variant == kNoSolidGlyphs) effect.settings.glyphMode3D = 0;
          if (variant == kNoNoise) effect.settings.backgroundNoise = 0;
          if (variant == kNoLines) effect.settings.backgroundLines = 0;
          if (variant == kNoSparks) effect.settings.sparks = 0;
        }) {}
};

void simulation(benchmark::State& state) {
  Scene scene(kDefault);
  if (!scene.ok) return state.SkipWithError("no OSMesa context or no artwork");
  for (auto _ : state) scene.simulate();
  state.counters["glyphs"] = scene.effect.glyphStreams.glyphList().count();
}

void drawing(benchmark::State& state) {
  Scene scene(static_cast<Variant>(state.range(0)));
  if (!scene.ok) return state.SkipWithError("no OSMesa context or no artwork");
  for (auto _ : state) scene.paint();
  state.counters["glyphs"] = scene.effect.glyphStreams.glyphList().count();
}

void wholeFrame(benchmark::State& state) {
  Scene scene(kDefault);
  if (!scene.ok) return state.SkipWithError("no OSMesa context or no artwork");
  for (auto _ : state) {
    scene.simulate();
    scene.paint();
  }
}
}  // namespace

BENCHMARK(simulation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(drawing)
    ->ArgName("without")  // 0 default, 1 solid glyphs, 2 noise, 3 lines, 4 sparks
    ->DenseRange(kDefault, kNoSparks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
