// Textures from common image files (or image files stored as resources):
// decoded by the image-decoding kit, shrunk to power-of-two sides, turned
// into RGB rows from the bottom, and given alpha by two naming rules: a
// companion image "<stem>_a.<ext>", and the picture's own red channel when the
// name contains "-a".
#include <cstdio>
#include <cstring>
#include <new>

#include "assets/ImageKit.h"
#include "assets/ResourceStore.h"
#include "assets/Texture.h"

namespace {

// The companion name is built in 256 bytes: "_a" added to the longest name.
constexpr std::size_t kCompanionNameBytes = 256;
constexpr std::size_t kExtensionWithDot = 4;

bool hasPackedTextureExtension(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length <= kExtensionWithDot) return false;
  const char* extension = name + length - kExtensionWithDot;
  static constexpr char kTex[] = ".tex";
  for (std::size_t i = 0; i < kExtensionWithDot; ++i) {
    const char c = extension[i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != kTex[i]) return false;
  }
  return true;
}

// Largest power of two not above `side`, found by halving (1 stays 1).
int powerOfTwoFloor(int side) {
  int exponent = 0;
  for (int value = side; value > 1; value /= 2) ++exponent;
  return 1 << exponent;
}

// "logo.bmp" gives "logo_a.bmp". False for names without a dot and a
// three-letter extension, and for names too long for the buffer.
bool companionName(const char* name, char (&companion)[kCompanionNameBytes]) {
  const std::size_t length = std::strlen(name);
  if (length <= kExtensionWithDot || name[length - kExtensionWithDot] != '.') return false;
  const int stemLength = static_cast<int>(length - kExtensionWithDot);
  const int written = std::snprintf(companion, sizeof companion, "%.*s_a.%s", stemLength, name,
                                    name + length - kExtensionWithDot + 1);
  return written > 0 && static_cast<std::size_t>(written) < sizeof companion;
}

// Decodes the file `name`, else the resource of that name as a whole image file.
imagekit::KitBitmap decodeFileOrResource(const char* name) {
  try {
    return imagekit::decodeFile(name);
  } catch (const imagekit::ImageKitError&) {
    ResourceBytes resource;
    if (failed(findPackedResource(name, resource))) throw;
    return imagekit::decodeMemory(resource.data, resource.size);
  }
}

}  // namespace

ResultCode Texture::loadImage(const char* name, bool skipAlpha) {
  if (!name) return kResultPointer;
  if (hasPackedTextureExtension(name)) return kResultFail;
  clear();
  try {
    imagekit::KitBitmap bitmap = decodeFileOrResource(name);
    const int width = powerOfTwoFloor(bitmap.width);
    const int height = powerOfTwoFloor(bitmap.height);
    if (width != bitmap.width || height != bitmap.height) imagekit::resample(bitmap, width, height);

    std::unique_ptr<std::uint8_t[]> rgb(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(width) * height * 3]);
    if (!rgb) return kResultOutOfMemory;
    for (int r = 0; r < height; ++r) {
      const std::uint8_t* in = bitmap.row(r);
      std::uint8_t* out = rgb.get() + static_cast<std::size_t>(height - 1 - r) * width * 3;
      for (int x = 0; x < width; ++x, in += 4, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
      }
    }
    adoptPixels(std::move(rgb), width, height, 3);
  } catch (const std::bad_alloc&) {
    clear();
    return kResultOutOfMemory;
  } catch (...) {
    clear();
    return kResultFail;
  }
  const ResultCode named = setName(name);
  if (failed(named)) return named;

  if (!skipAlpha) {
    char companion[kCompanionNameBytes];
    if (companionName(name, companion)) (void)mergeAlpha(companion);
    if (std::strstr(name, "-a")) (void)mergeAlpha(name);
  }
  return kResultOk;
}

ResultCode Texture::mergeAlpha(const char* alphaName) {
  if (!pixels_) return kResultFail;
  Texture alpha;
  const ResultCode loaded = alpha.loadImage(alphaName, true);
  if (failed(loaded)) return loaded;
  if (alpha.width() != width_ || alpha.height() != height_) return kResultFail;

  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::unique_ptr<std::uint8_t[]> rgba(new (std::nothrow) std::uint8_t[count * 4]);
  if (!rgba) return kResultOutOfMemory;
  // An RGBA texture (a "-a" name that also has a companion) keeps its colour
  // and takes the new alpha.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* colour = pixels_.get() + i * bytesPerPixel_;
    std::uint8_t* out = rgba.get() + i * 4;
    out[0] = colour[0];
    out[1] = colour[1];
    out[2] = colour[2];
    out[3] = alpha.pixels()[i * 3];
  }
  adoptPixels(std::move(rgba), width_, height_, 4);
  glName_ = 0;
  return kResultOk;
}
