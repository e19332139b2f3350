#include "effect/GlyphRainSettingsStorage.h"

void accessGlyphRainSettings(GlyphRainSettings& settings, int save, SettingsKey& key, int group, int firstNumber) {
  for (const GlyphRainSetting& setting : glyphRainSettingsTable()) {
    const bool inBlock = setting.number >= kEffectFirstNumber;
    const int number = inBlock ? setting.number - kEffectFirstNumber + firstNumber : setting.number;
    accessValue(save, key, group, number, setting.target(settings));
  }
  if (isSaveFlag(save)) return;
  settings.unpackColors();
  // A stopped or unreadable speed (NaN too) becomes the slowest the page offers.
  if (!(settings.fallSpeed > 0.0f)) settings.fallSpeed = kFallSpeedRange.minimum;
}
