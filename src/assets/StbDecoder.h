// The kit's decoder for BMP, TGA, PNG, JPEG and PSD: stb_image (libstb-dev).
#pragma once
#include "assets/ImageKit.h"

namespace imagekit {

// The size stb_image reads from the header, or false.
bool stbDeclaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);
// Throws ImageKitError when stb_image cannot decode the bytes.
KitBitmap decodeWithStb(const std::uint8_t* bytes, std::size_t size);

}  // namespace imagekit
