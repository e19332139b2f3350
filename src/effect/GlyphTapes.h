// The two fixed random tapes the glyphs read their looks from: glyph texture
// cells for flat glyphs and glyph mesh numbers for solid ones. A glyph reads
// place (tapeIndex + tapeStep) mod kTapeLength, so a code stays attached to a
// place in the column while a stream slides over it.
#pragma once
#include <array>
#include <cstdint>

#include "effect/GlyphRainSettings.h"  // CharacterSet
#include "effect/GlyphRecord.h"

class RandomGenerator;

inline constexpr int kTapeLength = 2000;

// A glyph texture cell drawn by the rule of the character set; cell k shows code
// point 32 + k in the sets made of characters. Unknown sets draw like kAllChars.
int drawGlyphCode(int characterSet, RandomGenerator& random);

// The tape place a glyph reads now.
inline int tapePlace(const GlyphRecord& glyph) { return (glyph.tapeIndex + glyph.tapeStep) % kTapeLength; }

struct GlyphTapes {
  std::array<std::uint8_t, kTapeLength> codeTape{};
  std::array<std::uint8_t, kTapeLength> meshTape{};  // each below the mesh count it was filled for

  // Zeroes both tapes, then draws every code, then every mesh number 0 to meshCount − 1.
  void fill(int characterSet, int meshCount, RandomGenerator& random);
};
