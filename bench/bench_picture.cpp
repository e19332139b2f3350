// Whole frames of the glyph rain at the default settings, rendered into a
// 1024 × 768 OSMesa frame with the built-in artwork, in steady state (the rain
// first runs for a simulated minute at 60 updates a second, past the start-up
// message and logo). Reports milliseconds per frame for the simulation (glyph
// and line updates) and for the drawing (paint, finished by glFinish), and the
// drawing again with single layers left out, to show where its time goes.
#include <benchmark/benchmark.h>

#include "ManualClock.h"
#include "OffscreenContext.h"
#include "OffscreenHost.h"
#include "effect/GlyphRainEffect.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmUpUpdates = 60 * 60;

// What a drawing variant leaves out of the default picture.
enum Variant : int { kDefault, kNoSolidGlyphs, kNoNoise, kNoLines, kNoSparks };

struct Scene {
  explicit Scene(Variant variant) : frame(1024, 768), host(frame), effect(host) {
    if (variant == kNoSolidGlyphs) effect.settings.glyphMode3D = 0;
    if (variant == kNoNoise) effect.settings.backgroundNoise = 0;
    if (variant == kNoLines) effect.settings.backgroundLines = 0;
    if (variant == kNoSparks) effect.settings.sparks = 0;
    effect.overlayState = &overlays;
    ok = frame.isValid() && effect.initialize(nullptr, dc()) == 0;
    effect.random.seed(20261218);
    paint();  // starts the logo clock
    for (int update = 0; update < kWarmUpUpdates; ++update) simulate();
    clock.advanceSeconds(60.0);
  }
  void simulate() {
    effect.glyphStreams.advanceGlyphs(kFrameSeconds, effect.cameraZTranslation());
    effect.backgroundLines.advanceLines(kFrameSeconds, effect.viewWidth, effect.viewHeight);
  }
  void paint() { effect.paint(nullptr, dc()); }
  DeviceContext dc() { return reinterpret_cast<DeviceContext>(&frame); }

  ManualClock clock;  // the intro and logo clocks run on it
  OffscreenContext frame;
  OffscreenHost host;
  ProcessOverlays overlays;
  GlyphRainEffect effect;
  bool ok = false;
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
