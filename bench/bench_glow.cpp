// What the glow costs: the whole paint of the steady default rain with Glow
// Off, Soft and Strong on OSMesa frames of 1024 × 768 and 1920 × 1080, and the
// glow's own two parts, the bright pass with its blur (drawn before the view)
// and the blurred target added over the view, each finished by glFinish.
// Milliseconds per frame; on OSMesa's llvmpipe, so a software renderer's cost.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "SteadyRainScene.h"
#include "effect/GlowLook.h"

namespace {
constexpr int kFrameSizes[][2] = {{1024, 768}, {1920, 1080}};
constexpr int kGlows[] = {kGlowOff, kGlowSoft, kGlowStrong};
constexpr const char* kGlowNames[] = {"off", "soft", "strong"};

enum Part : int { kPaint, kBrightPassAndBlur, kAddedBack };
constexpr const char* kPartNames[] = {"paint", "bright pass and blur", "added back"};

struct Scene : SteadyRainScene {
  Scene(int width, int height, int glow)
      : SteadyRainScene(width, height, [glow](GlyphRainEffect& effect) { effect.settings.glow = glow; }) {}
  void run(Part part) {
    switch (part) {
      case kPaint: paint(); break;
      case kBrightPassAndBlur: (void)effect.drawGlowSource(true); break;
      case kAddedBack: effect.addGlow(); break;
    }
    glFinish();
  }
};

Scene& sceneFor(int sizeIndex, int glowIndex) {
  static std::map<std::pair<int, int>, std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene>& scene = scenes[{sizeIndex, glowIndex}];
  if (!scene) scene = std::make_unique<Scene>(kFrameSizes[sizeIndex][0], kFrameSizes[sizeIndex][1], kGlows[glowIndex]);
  return *scene;
}

void glowPart(benchmark::State& state) {
  const int* size = kFrameSizes[state.range(0)];
  const auto part = static_cast<Part>(state.range(2));
  Scene& scene = sceneFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!scene.ok || !scene.frame.makeCurrent()) return state.SkipWithError("no OSMesa context or no artwork");
  if (part != kPaint && scene.effect.glowStrength == GlowStrength::None) return state.SkipWithError("no glow");
  if (part == kAddedBack) (void)scene.effect.drawGlowSource(true);  // a target to add
  for (auto _ : state) scene.run(part);
  state.SetLabel(std::string(kPartNames[part]) + "|" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + "|" +
                 kGlowNames[state.range(1)]);
}
}  // namespace

BENCHMARK(glowPart)
    ->ArgNames({"size", "glow", "part"})  // size 0: 1024 × 768, 1: 1920 × 1080; glow 0 off, 1 soft, 2 strong
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {kPaint, kBrightPassAndBlur, kAddedBack}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
