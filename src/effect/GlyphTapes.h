// The two fixed random tapes the glyphs read their looks from: glyph texture
// cells for flat glyphs and glyph mesh numbers for solid ones. A glyph reads
// place (tapeIndex + tapeStep) mod kTapeLength, so a code stays attached to a
// place in the column while a stream slides over it. With the sets made of
// characters, each place's mesh is the solid of the sign its code shows
// (SolidGlyphSigns.h); the installed font's set ("Font...") gives each its
// own sign's solid (MadeSigns); the other sets draw their meshes at random.
#pragma once
#include <array>
#include <cstdint>

#include "effect/CharacterSets.h"
#include "effect/GlyphRecord.h"
#include "effect/SolidGlyphSigns.h"  // kNoSolidMesh

class RandomGenerator;

inline constexpr int kTapeLength = 2000;

// A glyph texture cell drawn from the character set's cells (CharacterSets.h);
// cell k shows code point 32 + k in the sets made of characters. Unknown sets
// draw like kAllChars.
int drawGlyphCode(int characterSet, RandomGenerator& random);

// The tape place a glyph reads now.
inline int tapePlace(const GlyphRecord& glyph) { return (glyph.tapeIndex + glyph.tapeStep) % kTapeLength; }

// The signs of a set the effect drew at start (the installed font's): cells 0
// to count − 1 hold them, and each cell's solid is meshOfCell's mesh
// (kNoSolidMesh: none, for a sign without an outline).
struct MadeSigns {
  int count = 0;  // 0: none were drawn, and the set runs as Rain1
  std::array<std::uint8_t, 96> meshOfCell{};
};

struct GlyphTapes {
  std::array<std::uint8_t, kTapeLength> codeTape{};
  // Each below the mesh count it was filled for, or kNoSolidMesh (draws nothing).
  std::array<std::uint8_t, kTapeLength> meshTape{};
  // False when no place names a mesh: the set has no solid glyphs, and its
  // streams are all flat.
  bool hasSolidMeshes = true;
  MadeSigns madeSigns;  // those of the last fill

  // Zeroes both tapes, then draws every code; then, for a set made of
  // characters (meshCount meshes of the character mesh set), gives each place
  // the mesh of its code's sign, and for any other set draws every mesh number
  // 0 to meshCount − 1 (at most 254: a place holds one byte); with no meshes
  // at all, every place is kNoSolidMesh. The installed font's set takes its
  // codes and meshes from `made`, or, when none were drawn, runs as Rain1.
  void fill(int characterSet, int meshCount, RandomGenerator& random, const MadeSigns& made = {});

  // A code by the set's rule, the installed font's set drawing from the made signs.
  int drawCode(int characterSet, RandomGenerator& random) const;

  // The mesh number a solid glyph draws now; −1 (no mesh) at a place of kNoSolidMesh.
  int solidMeshOf(const GlyphRecord& glyph) const {
    const int mesh = meshTape[tapePlace(glyph)];
    return mesh == kNoSolidMesh ? -1 : mesh;
  }
};
