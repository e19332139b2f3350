// Review pictures of the artwork: textures shown over a dark background in
// the saver's default colours, optionally with the cell grid and stretched to
// the proportions in which the saver shows them.
#pragma once
#include <cstdint>

#include "ArtImage.h"

struct SheetColours {
  std::uint8_t glyph[3] = {100, 225, 117};     // the default glyph colour
  std::uint8_t background[3] = {0, 24, 0};     // the default background
};

// The texture blended "over" the background (alpha as opacity, colour
// modulated like the saver's texture environment), its width stretched by
// `stretchX`, scaled up `zoom` times, with the 12 x 8 grid drawn when asked.
ArtImage sheetOfTexture(const ArtImage& texture, double stretchX, int zoom, bool showGrid,
                        const SheetColours& colours = {});

// Places pictures side by side on one sheet with a small gap.
ArtImage sideBySide(const std::vector<ArtImage>& pictures, int gap);
