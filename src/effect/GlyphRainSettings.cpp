#include "effect/GlyphRainSettings.h"

#include <cstdio>

#include "base/ProductTexts.h"

ColorRgb unpackColor(std::uint32_t packed) {
  return {static_cast<float>(packed & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
          static_cast<float>((packed >> 16) & 0xFF) / 255.0f};
}

void GlyphRainSettings::setDefaults() {
  glyphMode3D = 1;
  sparks = 1;
  backgroundNoise = 1;
  baseColor = 0x0075E164;       // red 100, green 225, blue 117
  highlightColor = 0x00D9FFC8;  // red 200, green 255, blue 217
  backgroundColor = 0x00001800; // red 0, green 24, blue 0
  noiseColor = 0x00000000;
  density = 10000;
  backgroundLines = 1;
  hallucinogenic = 0;
  glyphRotation = 0;
  characterSet = 0;
  fallSpeed = 1.0f;
  zoomSpeed = 10.0f;
  std::snprintf(messageLine1, sizeof messageLine1, "%s", plainText(texts::kDefaultMessageLine1).c_str());
  std::snprintf(messageLine2, sizeof messageLine2, "%s", plainText(texts::kDefaultMessageLine2).c_str());
  unpackColors();
}

void GlyphRainSettings::unpackColors() {
  baseRgb = unpackColor(baseColor);
  highlightRgb = unpackColor(highlightColor);
  backgroundRgb = unpackColor(backgroundColor);
  noiseRgb = unpackColor(noiseColor);
}
