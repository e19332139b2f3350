// A glyph texture cut from a picture file of one's own: the picture holds 96
// signs as a grid of 16 cells across and 6 down (the code points 32 to 127 in
// rows of 16), each cell the same size. They are laid out again in the cell
// grid of the built-in glyph textures (12 across, 8 down; effect/GlyphCells.h)
// and the texture is stretched to power-of-two sides. Each pixel keeps its
// colour; its alpha is the picture's own where the file has an alpha channel,
// else the pixel's brightness, so that a white-on-black picture draws like the
// built-in glyphs.
#pragma once
#include "assets/Texture.h"

inline constexpr int kGlyphPictureColumns = 16;
inline constexpr int kGlyphPictureRows = 6;

enum class GlyphPictureResult {
  Loaded,
  Unreadable,  // no such file, or not a picture the image import decodes
  OffGrid,     // its width is not a multiple of 16 or its height not of 6
};

// Fills `texture` from the picture file at `path`; leaves it empty unless Loaded.
GlyphPictureResult loadGlyphPicture(const char* path, Texture& texture);
