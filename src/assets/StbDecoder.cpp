// The one translation unit that holds stb_image's implementation. Only the
// formats the kit offers are compiled in; files are read by the kit itself.
// <stb/stb_image.h> is the build's mended copy of Debian's (cmake/StbImage.cmake).
#include <cstddef>
#include <cstdlib>

namespace {
// stb_image sizes some buffers from header fields before it has seen the data
// (a PNG chunk's length, for one). No buffer of a picture within the kit's
// pixel limit needs more than this (16-bit RGBA at the limit is 128 MiB), so
// larger requests are refused and stb_image reports "out of memory".
constexpr std::size_t kLargestDecoderBuffer = std::size_t{256} << 20;

// Zeroed, because stb_image reads decoder tables that a damaged file never
// defined (a JPEG scan naming a Huffman table no segment gave): zero tables
// decode as empty codes instead of sending lookups outside the tables.
void* boundedMalloc(std::size_t size) { return size > kLargestDecoderBuffer ? nullptr : std::calloc(1, size); }
void* boundedRealloc(void* block, std::size_t size) {
  return size > kLargestDecoderBuffer ? nullptr : std::realloc(block, size);
}
}  // namespace

#define STBI_MALLOC(size) boundedMalloc(size)
#define STBI_REALLOC(block, size) boundedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_PSD
#define STBI_MAX_DIMENSIONS (1 << 16)
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <climits>
#include <cstring>
#include <memory>

#include "assets/StbDecoder.h"

namespace imagekit {
namespace {

bool startsWith(const std::uint8_t* bytes, std::size_t size, const char* signature, std::size_t length) {
  return size >= length && std::memcmp(bytes, signature, length) == 0;
}

// The densest each format packs pixels, told by its signature: a 1-bit PNG at
// deflate's best ratio (8 × 1032), a JPEG at one bit per 8 × 8 block (512),
// PSD and TGA runs of 128 pixels in two bytes (64), a 1-bit BMP (8). TGA has
// no signature: stb_image tries it last.
std::uint64_t densestPixelsPerByte(const std::uint8_t* bytes, std::size_t size) {
  if (startsWith(bytes, size, "\x89PNG", 4)) return 8 * 1032;
  if (startsWith(bytes, size, "\xFF\xD8", 2)) return 512;
  if (startsWith(bytes, size, "BM", 2)) return 8;
  return 64;
}
// stb_image leaves the reason unset on a few failure paths.
[[noreturn]] void throwStbFailure() {
  const char* reason = stbi_failure_reason();
  throw ImageKitError(reason ? reason : "image cannot be decoded");
}
}  // namespace

bool stbDeclaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
  int channels = 0;
  return size <= static_cast<std::size_t>(INT_MAX) &&
         stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels) != 0;
}

KitBitmap decodeWithStb(const std::uint8_t* bytes, std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw ImageKitError("image file too large");
  const int length = static_cast<int>(size);
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) throwStbFailure();
  requirePlausibleSize(width, height, size, densestPixelsPerByte(bytes, size));  // before stb_image allocates

  std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load_from_memory(bytes, length, &width, &height, &channels, 4),
                                                 &stbi_image_free);
  if (!rgba) throwStbFailure();
  KitBitmap bitmap;
  bitmap.allocate(width, height);
  bitmap.hasAlpha = channels == 2 || channels == 4;  // grey or colour with alpha
  const std::size_t count = static_cast<std::size_t>(width) * height;
  for (std::size_t i = 0; i < count; ++i) {
    const stbi_uc* in = rgba.get() + 4 * i;
    std::uint8_t* out = bitmap.pixels.data() + 4 * i;
    out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = in[3];
  }
  return bitmap;
}

}  // namespace imagekit
