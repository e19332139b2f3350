#include "effect/GlyphLooks.h"

#include <cmath>

#include "base/ProductTexts.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"

namespace {
// Each shows the rain its own way: the classic green as it comes, a light
// blue drizzle, a fast violet storm of shiny solid glyphs, an amber screen
// whose pictures fade into each other, and a red night of invaders. The
// designed looks come first, in their places, and "Custom" last.
constexpr GlyphLookEntry kLooks[] = {
    // Classic: the defaults of the rows (GlyphRainSettings.cpp).
    {kClassicLook, texts::kClassicLookLabel.c_str(), 0,
     GlyphLook{kClassicTheme, kRain1, kGlyphMode3DEnabled, 10000, 1.0f, 10.0f, 1, 1, 1, 0, 0, kGlowAutomatic}},
    {2, texts::kDrizzleLookLabel.c_str(), 1,
     GlyphLook{kIceBlueTheme, kRain2, kGlyphMode3DDisable, 5000, 0.6f, 4.0f, 0, 0, 0, 0, 0, kGlowSoft}},
    {3, texts::kStormLookLabel.c_str(), 2,
     GlyphLook{kVioletTheme, kAlphaNumeric, kGlyphMode3DMirrory, 20000, 1.8f, 30.0f, 1, 1, 1, 0, 1, kGlowStrong}},
    {4, texts::kTerminalLookLabel.c_str(), 3,
     GlyphLook{kAmberTheme, kBinary, kGlyphMode3DDisable, 12000, 1.3f, 6.0f, 0, 1, 0, 1, 0, kGlowSoft}},
    {5, texts::kArcadeLookLabel.c_str(), 4,
     GlyphLook{kCrimsonTheme, kInvaders, kGlyphMode3DEnabled, 8000, 1.0f, 12.0f, 1, 0, 1, 0, 1, kGlowStrong}},
    {kCustomLook, texts::kCustomLookLabel.c_str(), 5, std::nullopt},
};
static_assert(isWellFormedList(kLooks));

// The designed looks are the table's first entries, in their places.
constexpr std::size_t kDesignedLookCount = std::size(kLooks) - 1;
static_assert([] {
  for (std::size_t i = 0; i < std::size(kLooks); ++i)
    if (kLooks[i].place != static_cast<int>(i) || kLooks[i].data.has_value() != (i < kDesignedLookCount))
      return false;
  return true;
}());

// The sliders keep speeds to a tenth (fall) and to a whole step (zoom).
bool sameSpeed(float a, float b) { return std::fabs(a - b) < 1e-3f; }
}  // namespace

std::span<const GlyphLookEntry> glyphLookList() { return kLooks; }
const ChoiceTable kGlyphLookChoices = choiceTableOf<kLooks>();

std::span<const GlyphLookEntry> designedGlyphLooks() { return glyphLookList().first(kDesignedLookCount); }

const GlyphLook* glyphLookOf(int number) {
  const GlyphLookEntry* entry = findEntry(glyphLookList(), number);
  return entry && entry->data ? &*entry->data : nullptr;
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

int lookAfterChange(const GlyphRainSettings& settings) {
  if (!findEntry(glyphLookList(), settings.look)) return settings.look;
  const GlyphLook* look = glyphLookOf(settings.look);
  return look && holdsGlyphLook(settings, *look) ? settings.look : kCustomLook;
}

const GlyphLookEntry& randomGlyphLook(RandomGenerator& random) {
  return designedGlyphLooks()[static_cast<std::size_t>(random.randomInt(0, static_cast<int>(kDesignedLookCount)))];
}
