// The glyph rain in steady state for the frame benchmarks: the real effect with
// the built-in artwork on an OSMesa frame, seeded, after a simulated minute of
// updates at 60 a second (past the start-up message and logo).
#pragma once
#include "TestEffectServices.h"
#include "OffscreenContext.h"
#include "OffscreenHost.h"
#include "effect/GlyphRainEffect.h"

struct SteadyRainScene {
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr int kWarmUpUpdates = 60 * 60;

  // `configure` may change the effect's settings before the scene is set up.
  template <typename Configure>
  SteadyRainScene(int width, int height, Configure configure) : frame(width, height), host(frame), effect(effectServices(services, host)) {
    configure(effect);
    effect.overlayState = &overlays;
    ok = frame.isValid() && effect.initialize(nullptr, dc()) == 0;
    effect.random.seed(20261218);
    effect.glyphStreams.fillTapes(effect.glyphMeshes.count());  // the tapes too, not only the rain, from the seed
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

  TestServices services;  // before the effect, which runs on them
  ManualClock& clock = services.clock;  // the intro and logo clocks run on it
  OffscreenContext frame;
  OffscreenHost host;
  ProcessOverlays overlays;
  GlyphRainEffect effect;
  bool ok = false;
};
