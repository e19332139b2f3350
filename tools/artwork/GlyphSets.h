// The contents of the four glyph artwork pairs and the two fonts: for each,
// the 96 cell shapes (shape units: 1.0 = the height of a capital letter) and
// the list of distinct glyphs that become solid meshes.
#pragma once
#include <string>
#include <vector>

#include "render/Shape.h"

struct GlyphSet {
  std::vector<Shape> cells;        // 96 entries; empty shapes leave a cell blank
  std::vector<Shape> solidGlyphs;  // the glyphs of the matching mesh set, in order
};

// Signs of the first stylised set: mirrored kana-like signs, digits, a few
// capitals and signs; rows repeat so that some signs come up more often.
GlyphSet firstStylisedSet();
// The second stylised set: designed angular signs (see DesignedSigns.h) with
// digits in a plainer, technical face.
GlyphSet secondStylisedSet();
// The character set: the 96 characters of the bitmap font's table in a bold
// typewriter face; its solid glyphs are the capitals, the digits and two signs.
GlyphSet characterSet();

// The 96 characters of the bitmap font's character table, by table position.
std::u32string fontCharacterTable();

// The glyphs of `text` from a font file, in shape units (capitals 1.0 high);
// the tool stops with a message when the font or a glyph is missing.
std::vector<Shape> glyphsFromFont(const char* fontPath, const std::u32string& text, bool mirrored);
