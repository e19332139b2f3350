#include "effect/GlyphRainEffect.h"

#include "effect/GlyphRainSettingsStorage.h"
#include "base/ResultCode.h"

GlyphRainEffect::GlyphRainEffect(const EffectServices& services)
    : SaverFramework(services.saver), host(services.graphics), localDateTime(services.localDateTime) {
  setDefaults(nullptr, 0);
}

GlyphRainEffect::~GlyphRainEffect() = default;

void GlyphRainEffect::accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {
  accessGlyphRainSettings(settings, save, key, group, firstNumber);
}

int GlyphRainEffect::runFrame(WindowHandle window, DeviceContext dc) {
  if (!updateClock) updateClock.emplace(services.clock);
  const float dt = updateClock->elapsedSeconds();
  updateClock->reset();
  glyphStreams.advanceGlyphs(dt, cameraZTranslation());
  backgroundLines.advanceLines(dt, viewWidth, viewHeight);
  paint(window, dc);
  if (settings.hallucinogenic) paint(window, dc);
  return kResultOk;
}
