// The texture's resampling filter, also used by the image-decoding kit.
// Source coordinates start at 0 and step by source/destination size (single
// precision, accumulated) per destination pixel and row. Nearest copies the
// source pixel at the truncated coordinates; bilinear blends the pixel with its
// right and lower neighbours (clamped at the last column and row), truncating
// the horizontal blends to 8 bits before the vertical one. swapRedBlue stores
// channel 0's result in channel 2 and channel 2's in channel 0.
#pragma once
#include <cstdint>

// `source` holds width × height pixels, `destination` newWidth × newHeight,
// both of bytesPerPixel bytes; all sizes at least 1.
void resamplePixels(const std::uint8_t* source, int width, int height, int bytesPerPixel,
                    std::uint8_t* destination, int newWidth, int newHeight, bool bilinear, bool swapRedBlue);
