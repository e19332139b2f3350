// The built-in glyph artwork pairs, each a glyph texture and its glyph mesh
// sets, and which pair goes with a character set (the sets' list,
// CharacterSets.h, names each set's pair).
#pragma once
#include <string>

struct GlyphArtworkPair {
  const char* glyphTexture;    // packed resource names
  const char* glyphMeshes;
  const char* farGlyphMeshes;  // the same solids for glyphs seen small (SolidMeshChoice.h)
  bool meshesSpellSigns;       // mesh i is the solid of a sign of the texture (SolidGlyphSigns.h)
};

extern const GlyphArtworkPair kRain1Artwork;
extern const GlyphArtworkPair kRain2Artwork;
extern const GlyphArtworkPair kInvaderArtwork;
extern const GlyphArtworkPair kCharacterArtwork;  // the typewriter characters

struct GlyphArtworkNames {
  std::string glyphTexture;
  std::string glyphMeshes;
  std::string farGlyphMeshes;
};

// The resource names of the set's pair. "Picture..." draws its own picture
// (assets/GlyphPicture.h) and "Font..." signs drawn at start; their pair is
// Rain1's, which a run shows when their own signs cannot be drawn.
GlyphArtworkNames glyphArtworkFor(int characterSet);

// True when the set draws with a pair whose solid glyphs spell the set's own
// signs: the character pair (SolidGlyphSigns.h).
bool usesCharacterArtwork(int characterSet);
