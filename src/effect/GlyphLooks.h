// The designed looks: each a named set of the glyph options (theme and its
// colours, character set, 3D glyphs, density, speeds, effects and glow) that
// shows the rain at its best in its own mood. Applying one sets those
// options; any other values of them are the look "Custom". "A different look
// each run" puts one of them, at random, over the stored options for one
// full-screen run.
#pragma once
#include <span>

#include "effect/GlyphRainSettings.h"
#include "effect/RandomGenerator.h"

// The stored look: 0 "Custom" (what the options hold), or a designed look's number.
inline constexpr int kCustomLook = 0;
inline constexpr int kClassicLook = 1;  // the options' own defaults

struct GlyphLook {
  int number;  // the stored value, 1 on
  int colorTheme;
  int characterSet;
  int glyphMode3D;
  int density;
  float fallSpeed;
  float zoomSpeed;
  int sparks;
  int backgroundNoise;
  int backgroundLines;
  int hallucinogenic;
  int glyphRotation;
  int glow;
};

// The designed looks, in the list's order after "Custom".
std::span<const GlyphLook> glyphLooks();

// The look stored as `number`; null for "Custom" and any number no look has.
const GlyphLook* glyphLookOf(int number);

// Sets the options `look` names in `settings`, the theme's four colours with
// the theme, and unpacks the colours; the other options stay.
void applyGlyphLook(const GlyphLook& look, GlyphRainSettings& settings);

// Whether the options a look names hold exactly its values in `settings`.
bool holdsGlyphLook(const GlyphRainSettings& settings, const GlyphLook& look);

// One of the designed looks, each as likely as the others.
const GlyphLook& randomGlyphLook(RandomGenerator& random);
