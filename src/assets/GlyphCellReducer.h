// Cuts a glyph picture's 16 x 6 cells into the 12 x 8 grid of its texture
// while the picture's rows arrive: each texel is the average of the layout
// pixels it covers, colour weighted by alpha (as the texture's smaller levels
// are made), alpha the picture's own or the pixel's brightness. Only the
// texel rows that still wait for pixels hold sums, so a picture read from the
// top costs its texture and about a quarter of it again, never the picture.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/GlyphPicture.h"

class GlyphCellReducer {
 public:
  // For a picture of width x height pixels on the 16 x 6 grid (both checked by
  // the caller); false when memory for the texture cannot be had.
  bool start(int width, int height, bool alphaChannel);
  // Picture row `y` (0 at the top), `width` B, G, R, A pixels; each row once.
  // False when memory for the sums cannot be had.
  bool addRow(int y, const std::uint8_t* bgra);
  // The texture's RGBA texels, rows from the bottom, once every row came; else null.
  std::unique_ptr<std::uint8_t[]> finish();
  GlyphTextureSize size() const { return size_; }

 private:
  struct Span {
    int first, end;
  };
  static std::vector<Span> spansOf(int texels, int layoutSide);
  bool addSegment(int cell, int inCellY, const std::uint8_t* bgra);
  void finishTexelRow(int ty);

  int cellWidth_ = 0, cellHeight_ = 0;
  bool alphaChannel_ = false;
  GlyphTextureSize size_{0, 0};
  std::vector<Span> columns_, rows_;
  // The texels each layout column and row feeds: [first, first + count).
  std::vector<int> firstTexelOfColumn_, texelCountOfColumn_, firstTexelOfRow_, texelCountOfRow_;
  // Cell segments (one cell's pixels on one layout row) each texel row still waits for.
  std::vector<int> pendingSegments_;
  // Each open texel row's sums: per texel weighted R, G, B, plain R, G, B and alpha.
  std::vector<std::unique_ptr<std::uint32_t[]>> sums_;
  std::vector<std::unique_ptr<std::uint32_t[]>> spareSums_;
  std::unique_ptr<std::uint8_t[]> texels_;
  int rowsDone_ = 0;
};
