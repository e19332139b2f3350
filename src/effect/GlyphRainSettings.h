// The effect's sixteen user settings, in their stored order (value numbers
// 100 to 115), with their defaults and the unpacked colour triples that all
// drawing uses. The configuration page edits only the packed colours.
#pragma once
#include <cstdint>

struct ColorRgb {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
};

// 0x00BBGGRR packed colour to a triple, each byte divided by 255 (top byte ignored).
ColorRgb unpackColor(std::uint32_t packed);

// What the glyph options page offers for a numeric setting: its smallest and
// largest value and the slider steps per unit.
struct SettingRange {
  float minimum;
  float maximum;
  float scale;
};
inline constexpr SettingRange kDensityRange{0.0f, 30000.0f, 1.0f};
inline constexpr SettingRange kFallSpeedRange{0.0f, 10.0f, 10.0f};
inline constexpr SettingRange kZoomSpeedRange{-100.0f, 100.0f, 1.0f};

struct GlyphRainSettings {
  static constexpr int kTextCapacity = 260;

  int glyphMode3D;            // 0 "Disable", 1 "Enabled", 2 "Mirrory"
  int sparks;
  int backgroundNoise;
  std::uint32_t baseColor;
  std::uint32_t highlightColor;
  std::uint32_t backgroundColor;
  std::uint32_t noiseColor;
  int density;                // live glyph records below which streams start
  int backgroundLines;
  int hallucinogenic;
  int glyphRotation;
  int characterSet;           // 0 "Rain1" .. 8 "Invaders"
  float fallSpeed;
  float zoomSpeed;
  char messageLine1[kTextCapacity];
  char messageLine2[kTextCapacity];

  ColorRgb baseRgb;
  ColorRgb highlightRgb;
  ColorRgb backgroundRgb;
  ColorRgb noiseRgb;

  GlyphRainSettings() { setDefaults(); }

  // Every field to its default (the message lines from the product texts), then unpackColors().
  void setDefaults();
  // The four packed colours to their triples: base, highlight, background, noise.
  void unpackColors();
};
