// The image-decoding kit: turns a common image file (Windows bitmap, TGA,
// PNG, JPEG, PSD, PCX; recognised by content) into a 32-bit bitmap and
// resamples bitmaps. It reports every failure by throwing ImageKitError.
// stb_image decodes all but PCX, which has a reader of our own (PcxReader.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace imagekit {

// Pictures above this many pixels (64 MiB as a bitmap) are refused, so that a
// damaged header cannot ask for an unbounded allocation.
inline constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 24;

class ImageKitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ImageKitError unless width × height is a picture size the kit takes.
void requireSupportedSize(int width, int height);
// The same, and a file of `fileSize` bytes packing at most `pixelsPerByte`
// pixels a byte (the densest its format allows) must be able to hold the
// picture: a file claiming more is damaged (cut short), and refusing it early
// spares decoding a picture of zeros.
void requirePlausibleSize(int width, int height, std::size_t fileSize, std::uint64_t pixelsPerByte);

// Rows from the top, each pixel four bytes B, G, R, A, no padding.
struct KitBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool hasAlpha = false;  // the file had an alpha channel of its own; else every A is 255

  std::uint8_t* row(int r) { return pixels.data() + static_cast<std::size_t>(r) * width * 4; }
  const std::uint8_t* row(int r) const { return pixels.data() + static_cast<std::size_t>(r) * width * 4; }
  // Sizes the bitmap, refusing pictures above kMaxPixels.
  void allocate(int newWidth, int newHeight);
};

// The width and height an image file held in memory declares, read from its
// header without decoding; false when the bytes are no picture the kit knows.
bool declaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);

// Decodes the file `path`.
KitBitmap decodeFile(const char* path);
// Decodes a whole image file held in memory.
KitBitmap decodeMemory(const std::uint8_t* bytes, std::size_t size);
// Resamples to newWidth × newHeight with the texture's bilinear filter.
void resample(KitBitmap& bitmap, int newWidth, int newHeight);

}  // namespace imagekit
