#include "effect/GlyphLooks.h"

#include <cmath>

#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"

namespace {
// Each shows the rain its own way: the classic green as it comes, a light
// blue drizzle, a fast violet storm of shiny solid glyphs, an amber screen
// whose pictures fade into each other, and a red night of invaders.
constexpr GlyphLook kLooks[] = {
    // Classic: the defaults of the rows (GlyphRainSettings.cpp).
    {kClassicLook, kClassicTheme, kRain1, kGlyphMode3DEnabled, 10000, 1.0f, 10.0f, 1, 1, 1, 0, 0, kGlowAutomatic},
    {2, kIceBlueTheme, kRain2, kGlyphMode3DDisable, 5000, 0.6f, 4.0f, 0, 0, 0, 0, 0, kGlowSoft},       // Drizzle
    {3, kVioletTheme, kAlphaNumeric, kGlyphMode3DMirrory, 20000, 1.8f, 30.0f, 1, 1, 1, 0, 1, kGlowStrong},  // Storm
    {4, kAmberTheme, kBinary, kGlyphMode3DDisable, 12000, 1.3f, 6.0f, 0, 1, 0, 1, 0, kGlowSoft},      // Terminal
    {5, kCrimsonTheme, kInvaders, kGlyphMode3DEnabled, 8000, 1.0f, 12.0f, 1, 0, 1, 0, 1, kGlowStrong},  // Arcade
};

// The sliders keep speeds to a tenth (fall) and to a whole step (zoom).
bool sameSpeed(float a, float b) { return std::fabs(a - b) < 1e-3f; }
}  // namespace

std::span<const GlyphLook> glyphLooks() { return kLooks; }

const GlyphLook* glyphLookOf(int number) {
  for (const GlyphLook& look : kLooks)
    if (look.number == number) return &look;
  return nullptr;
}

void applyGlyphLook(const GlyphLook& look, GlyphRainSettings& settings) {
  settings.colorTheme = look.colorTheme;
  if (const ThemeColors* colours = themeColors(look.colorTheme)) {
    settings.backgroundColor = colours->background;
    settings.noiseColor = colours->noise;
    settings.baseColor = colours->base;
    settings.highlightColor = colours->highlight;
  }
  settings.characterSet = look.characterSet;
  settings.glyphMode3D = look.glyphMode3D;
  settings.density = look.density;
  settings.fallSpeed = look.fallSpeed;
  settings.zoomSpeed = look.zoomSpeed;
  settings.sparks = look.sparks;
  settings.backgroundNoise = look.backgroundNoise;
  settings.backgroundLines = look.backgroundLines;
  settings.hallucinogenic = look.hallucinogenic;
  settings.glyphRotation = look.glyphRotation;
  settings.glow = look.glow;
  settings.unpackColors();
}

bool holdsGlyphLook(const GlyphRainSettings& settings, const GlyphLook& look) {
  const ThemeColors* colours = themeColors(look.colorTheme);
  const bool themeHeld = settings.colorTheme == look.colorTheme &&
                         (!colours || (settings.backgroundColor == colours->background &&
                                       settings.noiseColor == colours->noise && settings.baseColor == colours->base &&
                                       settings.highlightColor == colours->highlight));
  return themeHeld && settings.characterSet == look.characterSet && settings.glyphMode3D == look.glyphMode3D &&
         settings.density == look.density && sameSpeed(settings.fallSpeed, look.fallSpeed) &&
         sameSpeed(settings.zoomSpeed, look.zoomSpeed) && settings.sparks == look.sparks &&
         settings.backgroundNoise == look.backgroundNoise && settings.backgroundLines == look.backgroundLines &&
         settings.hallucinogenic == look.hallucinogenic && settings.glyphRotation == look.glyphRotation &&
         settings.glow == look.glow;
}

const GlyphLook& randomGlyphLook(RandomGenerator& random) {
  return kLooks[random.randomInt(0, static_cast<int>(std::size(kLooks)))];
}
