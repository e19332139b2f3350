// The program icon (resource 100): falling signs of the first stylised set on
// a dark rounded tile, drawn at 256, 48, 32 and 16 pixels (the small sizes
// with fewer, larger signs so that they stay legible).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ArtImage.h"

ArtImage drawIconImage(int size);  // RGBA, rows top first
// An .ico file of the given images: 256-pixel images as PNG, smaller ones as
// 32-bit bitmaps with their mask.
std::vector<std::uint8_t> encodeIcon(const std::vector<ArtImage>& images);
