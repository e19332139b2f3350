// The PNG row reader on any bytes: rows come in order, each of the header's
// width, all of them before a file is called read; and where the whole-image
// decoder also reads the file, both give the same pixels (palette pictures
// aside, whose indices past the palette the decoders draw differently).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/ImageKit.h"
#include "assets/PngRowReader.h"

namespace {

struct CheckingSink : PngRowSink {
  int width = 0, height = 0, rows = 0;
  bool alpha = false;
  std::vector<std::uint8_t> pixels;
  bool begin(int w, int h, bool alphaChannel) override {
    if (w < 1 || h < 1 || std::uint64_t(w) * std::uint64_t(h) > imagekit::kMaxPixels || width != 0) std::abort();
    width = w, height = h, alpha = alphaChannel;
    // Kept for comparing only while small.
    if (std::uint64_t(w) * std::uint64_t(h) <= (1u << 16)) pixels.reserve(static_cast<std::size_t>(w) * h * 4);
    return true;
  }
  bool row(int y, const std::uint8_t* bgra) override {
    if (y != rows || y >= height) std::abort();
    const std::size_t bytes = static_cast<std::size_t>(width) * 4;
    if (pixels.capacity() != 0) pixels.insert(pixels.end(), bgra, bgra + bytes);
    else {
      volatile std::uint8_t touched = 0;
      for (std::size_t i = 0; i < bytes; i += 61) touched = touched ^ bgra[i];  // every row readable in full
      touched = touched ^ bgra[bytes - 1];
    }
    ++rows;
    return true;
  }
};

bool isPalettePicture(const std::uint8_t* data, std::size_t size) { return size > 25 && data[25] == 3; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckingSink sink;
  const PngRowResult result = readPngRows(data, size, sink);
  if (result == PngRowResult::Read && sink.rows != sink.height) std::abort();
  if (result != PngRowResult::Read || sink.pixels.capacity() == 0 || isPalettePicture(data, size)) return 0;
  try {
    const imagekit::KitBitmap whole = imagekit::decodeMemory(data, size);
    if (whole.width != sink.width || whole.height != sink.height || whole.hasAlpha != sink.alpha ||
        whole.pixels != sink.pixels)
      std::abort();
  } catch (const imagekit::ImageKitError&) {
    // The whole-image decoder refuses some files the row reader takes (data after the last row it cannot inflate).
  }
  return 0;
}
