// How the effect's sixteen settings are stored: values firstNumber to
// firstNumber + 15 in the order of GlyphRainSettings, colours and switches as
// integers, the two speeds as 4-byte floats, the message lines as text.
#pragma once
#include <span>

#include "effect/GlyphRainSettings.h"
#include "settings/SettingsStore.h"

struct GlyphRainSetting {
  int index;  // the value number is firstNumber + index
  ValueTarget (*target)(GlyphRainSettings& settings);
};

// Index 0 glyphMode3D to 15 messageLine2.
std::span<const GlyphRainSetting> glyphRainSettingsTable();

// Reads or writes the sixteen values on an open key (only save's low byte counts).
// After a load the colours are unpacked, and a fall speed that is not greater than
// zero (NaN included) becomes 0.1.
void accessGlyphRainSettings(GlyphRainSettings& settings, int save, SettingsKey& key, int group, int firstNumber);
