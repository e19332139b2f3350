#include "effect/GlyphRainEffect.h"

#include "effect/GlyphRainSettingsStorage.h"
#include "effect/SceneView.h"
#include "shell/ResultCode.h"

GlyphRainEffect::GlyphRainEffect() { setDefaults(nullptr, 0); }

GlyphRainEffect::~GlyphRainEffect() = default;

void GlyphRainEffect::accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {
  accessGlyphRainSettings(settings, save, key, group, firstNumber);
}

float GlyphRainEffect::cameraZTranslation() const {
  // Scene setup translates the camera by exactly this for the run's zoom speed.
  return cameraStartZ(settings.zoomSpeed);
}

int GlyphRainEffect::runFrame(WindowHandle window, DeviceContext dc) {
  if (!updateClock) updateClock.emplace();
  const float dt = updateClock->elapsedSeconds();
  updateClock->reset();
  glyphStreams.advanceGlyphs(dt, cameraZTranslation());
  backgroundLines.advanceLines(dt, viewWidth, viewHeight);
  paint(window, dc);
  if (settings.hallucinogenic) paint(window, dc);
  return kResultOk;
}
