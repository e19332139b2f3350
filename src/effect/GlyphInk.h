// Where each cell of a glyph texture can show anything: the part of the cell
// in which the texture, sampled bilinearly as the flat pass samples it, can
// have an opacity above zero. A texel of opacity 0 blended over the frame adds
// nothing, so the flat pass draws each glyph's quad over that part only and
// paints the same picture for a fraction of the pixels.
#pragma once
#include <array>

#include "assets/Texture.h"
#include "effect/GlyphCells.h"

// A part of a cell's square as fractions of it, from its left and bottom edges.
struct GlyphInkBox {
  float left = 0.0f, right = 1.0f, bottom = 0.0f, top = 1.0f;
  bool isEmpty() const { return left >= right || bottom >= top; }
};

class GlyphInk {
 public:
  // Finds every cell's box in `texture`'s pixels. A texture without pixels or
  // without opacity (three bytes a pixel) shows every cell whole.
  void measure(const Texture& texture);
  // The box of cell `code`; a code outside the grid gets the whole cell.
  const GlyphInkBox& box(int code) const;

 private:
  std::array<GlyphInkBox, kGlyphCellColumns * kGlyphCellRows> boxes_{};
};
