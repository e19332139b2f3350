// The frame's parts one by one, at the default settings with the built-in
// artwork, on OSMesa frames of 1024 × 768 and 1920 × 1080, in steady state
// (the rain first runs for a simulated minute at 60 updates a second):
// milliseconds per frame for the simulation, the flat glyph pass, the solid
// glyph pass, the overlays and the whole paint, each drawing finished by
// glFinish, with both glyph passes drawn glyph by glyph (path 0, the
// reference) and from vertex arrays (path 1, what the saver draws). Two more parts
// show where the rest of a paint goes: the background (clear, noise and
// lines, the same in both paths) and the floor, a clear and glFinish with
// nothing drawn, which every figure includes: on OSMesa finishing a frame
// copies it out to the caller's memory.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "SteadyRainScene.h"

namespace {
constexpr int kFrameSizes[][2] = {{1024, 768}, {1920, 1080}};

enum Part : int { kSimulation, kFlatPass, kSolidPass, kOverlays, kPaint, kBackground, kFloor };
// What scripts/frame-report.sh calls each part, by Part.
constexpr const char* kPartNames[] = {"simulation", "flat pass", "solid pass", "overlays",
                                      "paint",      "background", "floor"};
constexpr const char* kPathNames[] = {"reference", "fast"};

struct Scene : SteadyRainScene {
  Scene(int width, int height, GlyphRainEffect::GlyphDrawingPath path)
      : SteadyRainScene(width, height, [path](GlyphRainEffect& effect) { effect.glyphDrawingPath = path; }) {}
  static void clearFrame() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
  void run(Part part) {
    switch (part) {
      case kSimulation: simulate(); return;
      case kFlatPass: effect.drawFlatGlyphs(); break;
      case kSolidPass: effect.drawSolidGlyphs(); break;
      case kOverlays: effect.drawOverlays(); break;
      case kPaint: paint(); break;
      case kBackground:
        clearFrame();
        effect.drawBackground(effect.viewWidth, effect.viewHeight);
        break;
      case kFloor: clearFrame(); break;
    }
    glFinish();
  }
};

// One scene for each size and path, made on first use and kept for every
// part and repetition: setting up a steady rain takes far longer than a frame.
Scene& sceneFor(int sizeIndex, int pathIndex, GlyphRainEffect::GlyphDrawingPath path) {
  static std::map<std::pair<int, int>, std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene>& scene = scenes[{sizeIndex, pathIndex}];
  if (!scene) scene = std::make_unique<Scene>(kFrameSizes[sizeIndex][0], kFrameSizes[sizeIndex][1], path);
  return *scene;
}

void framePart(benchmark::State& state) {
  const int* size = kFrameSizes[state.range(0)];
  const auto path = state.range(1) == 0 ? GlyphRainEffect::GlyphDrawingPath::PerGlyph
                                        : GlyphRainEffect::GlyphDrawingPath::Batched;
  const auto part = static_cast<Part>(state.range(2));
  Scene& scene = sceneFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), path);
  if (!scene.ok || !scene.frame.makeCurrent()) return state.SkipWithError("no OSMesa context or no artwork");
  for (auto _ : state) scene.run(part);
  state.SetLabel(std::string(kPartNames[part]) + "|" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + "|" +
                 kPathNames[state.range(1)]);
  state.counters["glyphs"] = scene.effect.glyphStreams.glyphList().count();
}
}  // namespace

BENCHMARK(framePart)
    ->ArgNames({"size", "path", "part"})  // size 0: 1024 × 768, 1: 1920 × 1080; part as in Part
    ->ArgsProduct({{0, 1}, {0, 1}, {kSimulation, kFlatPass, kSolidPass, kOverlays, kPaint, kBackground, kFloor}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
