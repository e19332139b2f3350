// Which built-in glyph texture and glyph mesh set go with a character set.
#pragma once
#include <string>

struct GlyphArtworkNames {
  std::string glyphTexture;
  std::string glyphMeshes;
  std::string farGlyphMeshes;  // the same solids for glyphs seen small (SolidMeshChoice.h)
};

// "Rain1" (0) and "Rain2" (1) and "Invaders" (8) have their own pairs; the
// installed font's set (10), drawn at start, falls back to Rain1's; the
// character sets and any other value use the typewriter character pair.
// "Picture..." (9) draws its own picture (assets/GlyphPicture.h) and has no
// solid glyphs; its pair is Rain1's, which a run shows when the picture
// cannot be used.
GlyphArtworkNames glyphArtworkFor(int characterSet);

// True when the set draws with the character pair, whose solid glyphs spell
// the set's own signs (SolidGlyphSigns.h).
bool usesCharacterArtwork(int characterSet);
