#include "effect/GlyphRainSettingsStorage.h"

namespace {

using G = GlyphRainSettings;
constexpr GlyphRainSetting kGlyphRainSettings[] = {
    {0, [](G& g) { return ValueTarget::integer(g.glyphMode3D); }},
    {1, [](G& g) { return ValueTarget::integer(g.sparks); }},
    {2, [](G& g) { return ValueTarget::integer(g.backgroundNoise); }},
    {3, [](G& g) { return ValueTarget::integer(g.baseColor); }},
    {4, [](G& g) { return ValueTarget::integer(g.highlightColor); }},
    {5, [](G& g) { return ValueTarget::integer(g.backgroundColor); }},
    {6, [](G& g) { return ValueTarget::integer(g.noiseColor); }},
    {7, [](G& g) { return ValueTarget::integer(g.density); }},
    {8, [](G& g) { return ValueTarget::integer(g.backgroundLines); }},
    {9, [](G& g) { return ValueTarget::integer(g.hallucinogenic); }},
    {10, [](G& g) { return ValueTarget::integer(g.glyphRotation); }},
    {11, [](G& g) { return ValueTarget::integer(g.characterSet); }},
    {12, [](G& g) { return ValueTarget::real(g.fallSpeed); }},
    {13, [](G& g) { return ValueTarget::real(g.zoomSpeed); }},
    {14, [](G& g) { return ValueTarget::text(g.messageLine1); }},
    {15, [](G& g) { return ValueTarget::text(g.messageLine2); }},
};

constexpr float kSmallestFallSpeed = 0.1f;  // what a stopped or unreadable fall speed becomes

}  // namespace

std::span<const GlyphRainSetting> glyphRainSettingsTable() { return kGlyphRainSettings; }

void accessGlyphRainSettings(GlyphRainSettings& settings, int save, SettingsKey& key, int group, int firstNumber) {
  for (const GlyphRainSetting& setting : kGlyphRainSettings)
    accessValue(save, key, group, firstNumber + setting.index, setting.target(settings));
  if (isSaveFlag(save)) return;
  settings.unpackColors();
  if (!(settings.fallSpeed > 0.0f)) settings.fallSpeed = kSmallestFallSpeed;  // also catches NaN
}
