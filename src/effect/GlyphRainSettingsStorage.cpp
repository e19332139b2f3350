#include "effect/GlyphRainSettingsStorage.h"

namespace {
constexpr float kSmallestFallSpeed = 0.1f;  // what a stopped or unreadable fall speed becomes
}  // namespace

void accessGlyphRainSettings(GlyphRainSettings& settings, int save, SettingsKey& key, int group, int firstNumber) {
  for (const GlyphRainSetting& setting : glyphRainSettingsTable()) {
    const bool inBlock = setting.number >= kEffectFirstNumber;
    const int number = inBlock ? setting.number - kEffectFirstNumber + firstNumber : setting.number;
    accessValue(save, key, group, number, setting.target(settings));
  }
  if (isSaveFlag(save)) return;
  settings.unpackColors();
  if (!(settings.fallSpeed > 0.0f)) settings.fallSpeed = kSmallestFallSpeed;  // also catches NaN
}
