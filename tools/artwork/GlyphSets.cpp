#include "GlyphSets.h"

#include <cstdio>
#include <cstdlib>

#include "DesignedSigns.h"
#include "FontFace.h"
#include "FontPaths.h"
#include "effect/SolidGlyphSigns.h"

namespace {

// Outline tolerance (in em units): fine enough that a 64-pixel-high cell shows
// no flats, coarse enough that the meshes keep a few hundred vertices.
constexpr double kTextureTolerance = 0.0015;

const FontFace& openFace(const char* path) {
  // The faces live for the run of the tool.
  static std::vector<std::unique_ptr<FontFace>> faces;
  // The faces are held by pointer, so references handed out earlier stay valid when the vector
  // grows.
  for (const auto& f : faces)
    if (f->path() == path) return *f;
  faces.push_back(std::make_unique<FontFace>(path));
  if (!faces.back()->isOpen()) {
    std::fprintf(stderr, "cannot open font %s (run scripts/install-deps.sh)\n", path);
    std::exit(1);
  }
  return *faces.back();
}

// A glyph in shape units: scaled so that the face's capitals are 1.0 high.
Shape glyph(const char* fontPath, char32_t codePoint) {
  const FontFace& face = openFace(fontPath);
  const Shape em = face.outline(codePoint, kTextureTolerance);
  // Only the space may have an empty outline, which leaves its cell blank; for other characters it
  // means a missing glyph.
  if (em.isEmpty() && codePoint != U' ') {
    std::fprintf(stderr, "font %s has no glyph U+%04X\n", fontPath, unsigned(codePoint));
    std::exit(1);
  }
  // With capitals 0.7 em high, unit is about 1.43 and a stroke 0.1 em wide becomes 0.143.
  const double unit = 1.0 / face.capHeight();
  return em.transformed(unit, unit, 0.0, 0.0);
}

}  // namespace

std::vector<Shape> glyphsFromFont(const char* fontPath, const std::u32string& text, bool mirrored) {
  std::vector<Shape> result;
  for (char32_t c : text) {
    Shape s = glyph(fontPath, c);
    result.push_back(mirrored ? s.mirroredX() : s);
  }
  return result;
}

namespace {

void appendRow(std::vector<Shape>& cells, const std::vector<Shape>& row) {
  cells.insert(cells.end(), row.begin(), row.end());
}

}  // namespace

std::u32string fontCharacterTable() {
  std::u32string table;
  // A character's position is its code minus 32, with two exceptions: 64 repeats the apostrophe
  // instead of holding the grave accent, and 94 repeats the quotation mark, which moves the tilde
  // to 95. The parts add up to 64 + 1 + 26 + 5 = 96.
  for (char32_t c = 32; c <= 95; ++c) table += c;
  table += U'\'';
  for (char32_t c = U'a'; c <= U'z'; ++c) table += c;
  table += U"{|}\"~";
  return table;
}

GlyphSet firstStylisedSet() {
  // Forty-six kana-like signs, shown mirrored.
  const std::u32string kana1 = U"アイウエオカキクケコサシ";
  const std::u32string kana2 = U"スセソタチツテトナニヌネ";
  const std::u32string kana3 = U"ノハヒフヘホマミムメモヤ";
  const std::u32string kana4 = U"ユヨラリルレロワヲン";
  const auto row1 = glyphsFromFont(fonts::kSignsBold, kana1, true);
  const auto row2 = glyphsFromFont(fonts::kSignsBold, kana2, true);
  const auto row3 = glyphsFromFont(fonts::kSignsBold, kana3, true);
  auto row4 = glyphsFromFont(fonts::kSignsBold, kana4, true);
  // Ten kana and these two signs make a full row.
  appendRow(row4, glyphsFromFont(fonts::kSignsBold, U"*+", false));
  const auto digits = glyphsFromFont(fonts::kSignsCodeBold, U"0123456789", false);
  auto digitRow = digits;
  appendRow(digitRow, glyphsFromFont(fonts::kSignsCodeBold, U":=", false));
  const auto capitals = glyphsFromFont(fonts::kSignsCodeBold, U"ZAEKTHXYLNVR", false);

  GlyphSet set;
  for (const auto& row : {row1, row2, digitRow, row3, capitals, row4, row1, digitRow}) appendRow(set.cells, row);

  // Solid glyphs: twenty-eight signs, the ten digits and two capitals.
  for (int i = 0; i < 12; ++i) set.solidGlyphs.push_back(row1[i]);
  for (int i = 0; i < 12; ++i) set.solidGlyphs.push_back(row2[i]);
  // Every third sign of the row: entries 0, 3, 6 and 9.
  for (int i = 0; i < 4; ++i) set.solidGlyphs.push_back(row3[i * 3]);
  for (const Shape& d : digits) set.solidGlyphs.push_back(d);
  set.solidGlyphs.push_back(capitals[0]);
  set.solidGlyphs.push_back(capitals[3]);
  return set;
}

GlyphSet secondStylisedSet() {
  const std::vector<Shape> signs = designedSigns(60);
  const auto digits = glyphsFromFont(fonts::kSignsCodeBold, U"0123456789", true);
  auto digitRow = digits;
  appendRow(digitRow, glyphsFromFont(fonts::kSignsCodeBold, U"<>", false));

  GlyphSet set;
  for (int row = 0; row < 5; ++row) {
    appendRow(set.cells, std::vector<Shape>(signs.begin() + row * 12, signs.begin() + row * 12 + 12));
    // The digits become grid row 3, between sign rows 2 and 3; the first signs and the digits then
    // repeat as rows 6 and 7.
    if (row == 2) appendRow(set.cells, digitRow);
  }
  appendRow(set.cells, std::vector<Shape>(signs.begin(), signs.begin() + 12));
  appendRow(set.cells, digitRow);

  // Solid glyphs: twenty-six designed signs and six digits.
  for (int i = 0; i < 26; ++i) set.solidGlyphs.push_back(signs[i]);
  for (int i = 0; i < 6; ++i) set.solidGlyphs.push_back(digits[i]);
  return set;
}

GlyphSet characterSet() {
  GlyphSet set;
  set.cells = glyphsFromFont(fonts::kTypewriterBold, fontCharacterTable(), false);
  // The saver finds each sign's mesh by its place in this list.
  const std::u32string meshSigns(kCharacterMeshSigns.begin(), kCharacterMeshSigns.end());
  set.solidGlyphs = glyphsFromFont(fonts::kTypewriterBold, meshSigns, false);
  return set;
}
