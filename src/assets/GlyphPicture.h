// A glyph texture cut from a picture file of one's own: the picture holds 96
// signs as a grid of 16 cells across and 6 down (the code points 32 to 127 in
// rows of 16), each cell the same size. They are laid out again in the cell
// grid of the built-in glyph textures (12 across, 8 down; effect/GlyphCells.h)
// in a texture of power-of-two sides, averaged down where the picture is
// larger than the texture may be. Each pixel keeps its colour; its alpha is the
// picture's own where the file has an alpha channel, else the pixel's
// brightness, so that a white-on-black picture draws like the built-in glyphs.
#pragma once
#include <cstdint>

#include "assets/Texture.h"

inline constexpr int kGlyphPictureColumns = 16;
inline constexpr int kGlyphPictureRows = 6;

// The largest picture file read: an uncompressed 32-bit bitmap of the largest
// picture the image kit takes (4096 x 4096), with room for its headers. Larger
// files are refused before a byte of them is read.
inline constexpr std::uint64_t kLargestGlyphPictureFileBytes = std::uint64_t{65} << 20;

// The most texels the glyph texture cut from a picture has (2048 x 2048, 16 MB
// as RGBA): its cells are then up to 170 x 256 texels, four times the built-in
// glyphs' on each side, where a larger texture would cost its memory for the
// whole run and again in the renderer without showing more.
inline constexpr std::uint64_t kLargestGlyphPictureTexels = std::uint64_t{1} << 22;

enum class GlyphPictureResult {
  Loaded,
  Missing,     // no such file, folder or drive
  Unreadable,  // the file is there but cannot be opened or read
  Damaged,     // read, but not a picture the image import decodes, or broken
  FileTooLarge,     // the file holds more than kLargestGlyphPictureFileBytes
  PictureTooLarge,  // its header asks for more pixels than the image kit takes
  OffGrid,     // its width is not a multiple of 16 or its height not of 6
};

// What loading a picture found: the result and what a refusal names.
struct GlyphPictureLoad {
  GlyphPictureResult result = GlyphPictureResult::Missing;
  std::uint64_t fileBytes = 0;  // the file's size, once it was found
  int width = 0, height = 0;    // the picture's declared size, once its header was read
};

// Fills `texture` from the picture file at `path`; leaves it empty unless Loaded.
GlyphPictureLoad loadGlyphPicture(const char* path, Texture& texture);

// The texture's sides for a picture whose cells are cellWidth x cellHeight:
// the powers of two at or above the cells' layout in the 12 x 8 grid, halved
// (the longer side first) while above kLargestGlyphPictureTexels.
struct GlyphTextureSize {
  int width, height;
};
GlyphTextureSize glyphPictureTextureSize(int cellWidth, int cellHeight);
