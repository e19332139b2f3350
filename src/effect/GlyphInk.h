// Where each cell of a glyph texture can show anything: the part of the cell
// in which the texture, sampled as the flat pass samples it, can have an
// opacity above zero. A texel of opacity 0 blended over the frame adds
// nothing, so the flat pass draws each glyph's quad over that part only and
// paints the same picture for a fraction of the pixels.
//
// A glyph drawn smaller than its cell may be sampled from the texture's
// smaller mipmap levels, whose texels each stand for a block of full-size
// ones and so carry ink further: each cell has a box for every level a glyph
// may reach, each covering the levels before it too. Past the last of them a
// glyph keeps its whole cell.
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
  // Levels 0 (full size) to kLevels - 1 have boxes of their own.
  static constexpr int kLevels = 3;

  // Finds every cell's boxes in `texture`'s pixels. A texture without pixels
  // or without opacity (three bytes a pixel) shows every cell whole.
  void measure(const Texture& texture);
  // The box of cell `code` for sampling at levels 0 to `coarsestLevel`; the
  // whole cell past the last level with boxes, and for a code outside the grid.
  const GlyphInkBox& box(int code, int coarsestLevel) const;

 private:
  static constexpr int kCells = kGlyphCellColumns * kGlyphCellRows;
  std::array<std::array<GlyphInkBox, kCells>, kLevels> boxes_{};
};
