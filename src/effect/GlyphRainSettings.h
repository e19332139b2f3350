// The effect's user settings, one row each in their stored order (value
// numbers 100 to 115, then the later ones from 023 on), and the unpacked colour
// triples that all drawing uses.
// The glyph options page is wired from the rows and edits only the packed colours.
#pragma once
#include <cstdint>
#include <span>

#include "base/TextBuffer.h"
#include "effect/CharacterSets.h"
#include "effect/GlyphModes.h"
#include "shell/SettingRow.h"

struct ColorRgb {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
};

// 0x00BBGGRR packed colour to a triple, each byte divided by 255 (top byte ignored).
ColorRgb unpackColor(std::uint32_t packed);

// What the glyph options page's sliders offer.
inline constexpr SettingRange kDensityRange{0.0f, 30000.0f, 1.0f, 100.0f, 1000.0f};
// The slowest fall is the one a stopped speed is read back as, so the page
// never offers a speed the next opening shows otherwise.
inline constexpr SettingRange kFallSpeedRange{0.1f, 10.0f, 10.0f, 0.1f, 1.0f};
inline constexpr SettingRange kZoomSpeedRange{-100.0f, 100.0f, 1.0f, 1.0f, 10.0f};
// The weights a font can have (the font chooser's LOGFONT range): 400 regular, 700 bold.
inline constexpr SettingRange kFontWeightRange{1.0f, 1000.0f, 1.0f};

struct GlyphRainSettings {
  // A message line or the picture's path: UTF-8 of up to 259 characters (UTF-16 units, as
  // Windows counts a path's length) and a terminator.
  static constexpr int kTextCapacity = 260;
  static constexpr int kTextBytes = utf8BytesForCharacters(kTextCapacity);

  int glyphMode3D;            // a GlyphMode3D (GlyphModes.h)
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
  int characterSet;           // a CharacterSet (CharacterSets.h)
  float fallSpeed;
  float zoomSpeed;
  char messageLine1[kTextBytes];
  char messageLine2[kTextBytes];
  int colorTheme;             // a ColorTheme (ColorThemes.h); the colours above stay the ones in use
  char picturePath[kTextBytes];  // the kOwnPicture set's picture; empty: none chosen
  // The installed font's set. Texts in UTF-8: a face name of up to 31 UTF-16
  // units, each at most 3 bytes, and 96 signs of any plane, each at most 4
  // bytes, and a terminator.
  static constexpr int kFontNameCapacity = 31 * 3 + 1;
  static constexpr int kFontSignsCapacity = 96 * 4 + 1;
  char fontName[kFontNameCapacity];    // the face; one not installed gets the one the system puts in its place
  int fontWeight;                      // kFontWeightRange
  int fontItalic;
  char fontSigns[kFontSignsCapacity];  // empty: the printable ASCII range
  int fontSignsMirrored;
  int keepPictureColours;  // the kOwnPicture set's signs in their own colours, not tinted (PictureColours.h)
  int glow;         // kGlowOff to kGlowAutomatic (GlowLook.h)
  int look;         // the look the options were set from, or kCustomLook (GlyphLooks.h)
  int lookEachRun;  // a full-screen run shows one of the designed looks at random

  ColorRgb baseRgb;
  ColorRgb highlightRgb;
  ColorRgb backgroundRgb;
  ColorRgb noiseRgb;

  GlyphRainSettings() { setDefaults(); }

  // Every field to its row's default (glyphRainSettingsTable()), then unpackColors().
  void setDefaults();
  // The four packed colours to their triples: base, highlight, background, noise.
  void unpackColors();

  // What the rain runs with: density, fall speed and zoom speed kept to the
  // ranges the glyph options page can set (a fall or zoom speed that is not a
  // number counts as the range's lowest), so that a hand-edited extreme cannot
  // make the updates grow without end. The fall speed runs from 0 (a rain made
  // to stand still), below the page's slowest. The stored fields stay as they are.
  int densityInUse() const;
  float fallSpeedInUse() const;
  float zoomSpeedInUse() const;
};

using GlyphRainSetting = SettingRow<GlyphRainSettings>;

// The rows, 100 glyphMode3D to 115 messageLine2, then 023 colorTheme, 024
// picturePath, 025 to 029 of the installed font's set, 033 the picture's own
// colours, 030 glow, 031 look and 032 a different look each run, in the bulk
// load and save order.
std::span<const GlyphRainSetting> glyphRainSettingsTable();
