// A font's character map (its 'cmap' table, as GDI's GetFontData hands it
// over): which glyph a code point has, for every plane. GDI's own
// GetGlyphIndicesW maps UTF-16 units one by one, so a sign beyond the first
// plane (most emoji) has no glyph there; the map's Unicode subtables (format
// 12 for every plane, format 4 for the first) answer for any sign. The table
// is outside data: every offset and count is checked against its bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class FontCharacterMap {
 public:
  FontCharacterMap() = default;  // knows no sign
  // The map of `size` bytes of a 'cmap' table: its best Unicode subtable
  // (full-plane format 12 first, then the first plane's format 4, then a
  // symbol font's); knows no sign when none can be read.
  FontCharacterMap(const std::uint8_t* table, std::size_t size);

  bool knowsAnySign() const { return format_ != 0; }
  // A symbol font's map (Wingdings, say): its signs are pictures of its own, not the Unicode signs of their codes.
  bool isSymbolMap() const { return symbol_; }
  // The glyph index of `codePoint`, 0 (the font's "missing" glyph) when the map has none.
  std::uint16_t glyphOf(char32_t codePoint) const;

 private:
  std::uint16_t glyphInFormat4(std::uint32_t codePoint) const;
  std::uint16_t glyphInFormat12(std::uint32_t codePoint) const;

  std::vector<std::uint8_t> bytes_;  // the subtable, checked to hold what its header says
  int format_ = 0;                   // 4 or 12; 0 for none
  bool symbol_ = false;              // a symbol font's map: its signs at U+F000 on
};
