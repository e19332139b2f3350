// The "3D Glyphs" list: whether streams of solid glyphs are made, and whether
// they are drawn with a shiny surface. The stored glyphMode3D is the number of
// an entry of glyphModeList().
#pragma once
#include "shell/ChoiceTable.h"

enum GlyphMode3D : int {
  kGlyphMode3DDisable = 0,  // flat glyphs only
  kGlyphMode3DEnabled = 1,  // some columns of solid glyphs
  kGlyphMode3DMirrory = 2,  // solid glyphs with a shiny surface
};

struct GlyphModeLook {
  bool solidStreams;  // some new streams are of solid glyphs
  bool mirrored;      // solid glyphs carry the reflection map
};
using GlyphModeEntry = ListEntry<GlyphModeLook>;

std::span<const GlyphModeEntry> glyphModeList();
extern const ChoiceTable kGlyphModeChoices;

// The look of the entry that stores glyphMode3D; a number the list does not
// have (a damaged or future one) looks as the default, "Enabled".
GlyphModeLook glyphModeLook(int glyphMode3D);
