#include "effect/GlyphRainEffect.h"

#include "effect/GlyphRainSettingsStorage.h"

GlyphRainEffect::GlyphRainEffect() { setDefaults(nullptr, 0); }

GlyphRainEffect::~GlyphRainEffect() = default;

void GlyphRainEffect::accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {
  accessGlyphRainSettings(settings, save, key, group, firstNumber);
}
