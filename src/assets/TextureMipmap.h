// The next smaller level of a texture's mipmap chain, made on the CPU: each
// pixel the average of a 2 x 2 block. Colour is averaged weighted by alpha, so
// that what a level adds to a picture blended "over" (colour times alpha) and
// what it covers (alpha) are both the block's averages: a plain average of
// the glyph textures (colour equal to alpha) would dim a far glyph to the
// square of its coverage. Pixels without alpha are averaged plainly. The
// colour of a level with alpha is then evened out among neighbours, keeping
// the level's light, so that filtering between texels and levels, which
// blends colour and alpha apart, keeps it too (TextureMipmap.cpp).
#pragma once
#include <cstdint>
#include <vector>

// `source` holds width × height pixels of bytesPerPixel (3 or 4) bytes, sides
// at least 1. Returns the level of max(1, width / 2) × max(1, height / 2)
// pixels, rounded to the nearest byte; an odd last column or row is left out,
// as OpenGL's level sizes leave it. A clear pixel without covered neighbours
// keeps its block's plain colour.
std::vector<std::uint8_t> halvedMipmapLevel(const std::uint8_t* source, int width, int height, int bytesPerPixel);
