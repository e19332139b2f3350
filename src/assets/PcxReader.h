// PCX pictures: 8-bit with the 256-colour palette at the end of the file, and
// 24-bit as three colour planes per line; run-length encoded or stored.
#pragma once
#include "assets/ImageKit.h"

namespace imagekit {

// True when the bytes begin like a PCX file.
bool looksLikePcx(const std::uint8_t* bytes, std::size_t size);
// The window's width and height from the header of bytes that look like PCX.
bool pcxDeclaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);
// Throws ImageKitError for an unsupported kind of PCX or damaged data.
KitBitmap decodePcx(const std::uint8_t* bytes, std::size_t size);

}  // namespace imagekit
