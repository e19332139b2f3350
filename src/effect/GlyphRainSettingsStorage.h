// How the effect's settings are stored: the rows of glyphRainSettingsTable()
// in order, colours, switches and the theme as integers, the two speeds as
// 4-byte floats, the message lines and the picture's path as text, the font's
// face and signs as UTF-8.
#pragma once
#include "effect/GlyphRainSettings.h"
#include "settings/SettingsStore.h"

// Reads or writes the rows' values on an open key (only save's low byte counts),
// the block of 100 to 115 moved to start at firstNumber instead of
// kEffectFirstNumber; the later rows (numbered below kEffectFirstNumber) keep
// their own numbers.
// After a load the colours are unpacked, and a fall speed that is not greater
// than zero (NaN included) becomes 0.1.
void accessGlyphRainSettings(GlyphRainSettings& settings, int save, SettingsKey& key, int group, int firstNumber);
