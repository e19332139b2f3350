// Lays out 96 glyph shapes in the 12 x 8 cell grid shared by the glyph
// textures and the bitmap fonts: cell k sits in column k mod 12 and row
// k div 12, row 0 at the top of the picture.
#pragma once
#include <vector>

#include "ArtImage.h"
#include "render/Shape.h"

constexpr int kAtlasColumns = 12;
constexpr int kAtlasRows = 8;
constexpr int kAtlasCells = kAtlasColumns * kAtlasRows;

enum class VerticalPlacement {
  CentreOfBounds,  // each glyph centred on its own bounds (signs shown one by one)
  Baseline,        // one shared baseline, so that a line of text lines up
};

struct AtlasLayout {
  int size = 512;                // the texture is size x size pixels
  double pixelsPerUnit = 40.0;   // scale from shape units to pixels (vertically)
  double squeezeX = 1.0;         // horizontal scale on top of that (cells shown on wider quads)
  VerticalPlacement placement = VerticalPlacement::CentreOfBounds;
  double baselineFromCellBottom = 0.0;  // fraction of the cell height, for Baseline
  double marginPixels = 3.0;     // clear border kept inside every cell (bilinear filtering)
  float glowStrength = 0.0f;     // soft halo added around glyphs, 0 = none
  float glowSigmaPixels = 1.5f;
};

double atlasCellWidth(const AtlasLayout& layout);   // size / 12
double atlasCellHeight(const AtlasLayout& layout);  // size / 8

// Coverage of the whole atlas. Cells whose shape is empty stay black. A glyph
// too large for its cell is shrunk about its centre until it fits.
Coverage composeAtlas(const std::vector<Shape>& cells, const AtlasLayout& layout);

// The shape of cell k as placed in the atlas (pixels, y up from the bottom).
Shape placedInCell(const Shape& shape, int cell, const AtlasLayout& layout);
