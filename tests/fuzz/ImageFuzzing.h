// The body shared by the image-format fuzz targets (one target per format, so
// that each starts from its own seeds): decode through the image kit, then
// shrink to power-of-two sides the way the import does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "assets/ImageKit.h"

inline int fuzzImageKit(const std::uint8_t* data, std::size_t size) {
  try {
    imagekit::KitBitmap bitmap = imagekit::decodeMemory(data, size);
    if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) std::abort();
    int width = 1, height = 1;
    while (width * 2 <= bitmap.width) width *= 2;
    while (height * 2 <= bitmap.height) height *= 2;
    if (width != bitmap.width || height != bitmap.height) imagekit::resample(bitmap, width, height);
  } catch (const imagekit::ImageKitError&) {
  }
  return 0;
}
