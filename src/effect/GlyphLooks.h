// The designed looks of the "Look" list: each a named set of the glyph
// options (theme and its colours, character set, 3D glyphs, density, speeds,
// effects and glow) that shows the rain at its best in its own mood, and
// "Custom" for options set one by one. Applying one sets those options; any
// other values of them are the look "Custom". "A different look each run"
// puts one of them, at random, over the stored options for one full-screen
// run. The stored look is the number of an entry of glyphLookList().
#pragma once
#include <optional>
#include <span>

#include "effect/GlyphRainSettings.h"
#include "effect/RandomGenerator.h"
#include "shell/ChoiceTable.h"

inline constexpr int kCustomLook = 0;   // what the options hold, set one by one
inline constexpr int kClassicLook = 1;  // the options' own defaults

// What a designed look sets.
struct GlyphLook {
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

using GlyphLookEntry = ListEntry<std::optional<GlyphLook>>;  // no options: "Custom"

std::span<const GlyphLookEntry> glyphLookList();
extern const ChoiceTable kGlyphLookChoices;

// The designed looks (the entries with options), in the list's order.
std::span<const GlyphLookEntry> designedGlyphLooks();

// The options of the look stored as `number`; null for "Custom" and any
// number no look has.
const GlyphLook* glyphLookOf(int number);

// Sets the options `look` names in `settings`, the theme's four colours with
// the theme, and unpacks the colours; the other options stay.
void applyGlyphLook(const GlyphLook& look, GlyphRainSettings& settings);

// Whether the options a look names hold exactly its values in `settings`.
bool holdsGlyphLook(const GlyphRainSettings& settings, const GlyphLook& look);

// The look the list shows once an option has changed: the stored designed
// look while the options still hold it, else "Custom"; "Custom" and a number
// no entry has (a damaged or future one, kept until the user picks a look)
// stay as they are.
int lookAfterChange(const GlyphRainSettings& settings);

// One of the designed looks, each as likely as the others.
const GlyphLookEntry& randomGlyphLook(RandomGenerator& random);
