// Where a glyph's picture sits in a glyph texture: a grid of 12 columns by 8
// rows, cell k at column k mod 12 and row k div 12, row 0 at the top (v = 1).
#pragma once

struct GlyphCell {
  float u0, u1;          // left and right edge
  float vTop, vBottom;   // top and bottom edge
};

inline constexpr int kGlyphCellColumns = 12;
inline constexpr int kGlyphCellRows = 8;
inline constexpr float kGlyphCellWidth = 0.083333336f;  // 1/12 in single precision
inline constexpr float kGlyphCellHeight = 0.125f;

constexpr GlyphCell glyphCell(int code) {
  const float u0 = static_cast<float>(code % kGlyphCellColumns) * kGlyphCellWidth;
  const float vTop = 1.0f - static_cast<float>(code / kGlyphCellColumns) * kGlyphCellHeight;
  return {u0, u0 + kGlyphCellWidth, vTop, vTop - kGlyphCellHeight};
}
