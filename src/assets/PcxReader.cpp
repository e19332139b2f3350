/*
 * Checks, measures and decodes PCX pictures held in memory. The decoder validates the header,
 * locates the palette of a one-plane picture at the end of the bytes and rejects data too short
 * for the picture before it allocates the bitmap. It then pulls one whole line at a time, all
 * planes together, from a run-length source and writes it out as opaque B, G, R, A pixels.
 */
#include "assets/PcxReader.h"

#include <cstring>
#include <vector>

namespace imagekit {
namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::uint8_t kManufacturer = 0x0A;
constexpr std::size_t kPaletteBytes = 768;
constexpr std::uint8_t kPaletteMarker = 0x0C;

std::uint16_t u16At(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Unpacks the picture data line by line; runs may cross line ends.
class ScanlineSource {
 public:
  ScanlineSource(const std::uint8_t* data, std::size_t size, bool runLengthEncoded)
      : data_(data), size_(size), encoded_(runLengthEncoded) {}

  // An unfinished run stays in runLeft_ and runValue_, so the next call goes on with it. Calls
  // must therefore follow the order of the lines.
  void fill(std::uint8_t* line, std::size_t count) {
    std::size_t filled = 0;
    while (filled < count) {
      if (runLeft_ > 0) {
        const std::size_t take = std::min(runLeft_, count - filled);
        std::memset(line + filled, runValue_, take);
        runLeft_ -= take;
        filled += take;
        continue;
      }
      const std::uint8_t byte = next();
      if (encoded_ && (byte & 0xC0) == 0xC0) {
        // The low six bits are the count: 0xC5 then 0x20 gives five bytes of 0x20. A count of zero
        // yields nothing and the loop reads on.
        runLeft_ = byte & 0x3F;
        runValue_ = next();
      } else {
        line[filled++] = byte;
      }
    }
  }

 private:
  std::uint8_t next() {
    if (position_ >= size_) throw ImageKitError("PCX picture data ends early");
    return data_[position_++];
  }

  const std::uint8_t* data_;
  std::size_t size_;
  bool encoded_;
  std::size_t position_ = 0;
  std::size_t runLeft_ = 0;
  std::uint8_t runValue_ = 0;
};

}  // namespace

// Requiring all 128 header bytes here is what makes the fixed header offsets read later valid.
bool looksLikePcx(const std::uint8_t* bytes, std::size_t size) {
  return size >= kHeaderBytes && bytes[0] == kManufacturer && bytes[1] <= 5 && bytes[2] <= 1;
}

bool pcxDeclaredSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
  if (!looksLikePcx(bytes, size)) return false;
  const int xMin = u16At(bytes, 4), yMin = u16At(bytes, 6), xMax = u16At(bytes, 8), yMax = u16At(bytes, 10);
  if (xMax < xMin || yMax < yMin) return false;
  // Both corners belong to the window, so 0 to 319 is 320 pixels wide.
  width = xMax - xMin + 1;
  height = yMax - yMin + 1;
  return true;
}

KitBitmap decodePcx(const std::uint8_t* bytes, std::size_t size) {
  if (!looksLikePcx(bytes, size)) throw ImageKitError("not a PCX file");
  const bool encoded = bytes[2] == 1;
  const int bitsPerPixel = bytes[3];
  const int xMin = u16At(bytes, 4), yMin = u16At(bytes, 6), xMax = u16At(bytes, 8), yMax = u16At(bytes, 10);
  const int planes = bytes[65];
  const std::size_t bytesPerLine = u16At(bytes, 66);
  if (xMax < xMin || yMax < yMin) throw ImageKitError("PCX window is empty");
  const int width = xMax - xMin + 1, height = yMax - yMin + 1;
  if (bitsPerPixel != 8 || (planes != 1 && planes != 3)) throw ImageKitError("PCX kind not supported");
  if (bytesPerLine < static_cast<std::size_t>(width)) throw ImageKitError("PCX lines shorter than the picture");

  std::size_t dataSize = size - kHeaderBytes;
  const std::uint8_t* palette = nullptr;
  if (planes == 1) {
    // The palette is found from the end: one marker byte, then 768 bytes. Both are taken off
    // dataSize so that they are never unpacked as pixels.
    if (dataSize < kPaletteBytes + 1 || bytes[size - kPaletteBytes - 1] != kPaletteMarker)
      throw ImageKitError("PCX palette missing");
    palette = bytes + size - kPaletteBytes;
    dataSize -= kPaletteBytes + 1;
  }

  requireSupportedSize(width, height);
  // A run packs at most 63 bytes into two, so shorter data cannot be whole.
  const std::uint64_t pictureBytes = std::uint64_t(bytesPerLine) * planes * height;
  // Rounds up to whole runs: 64000 picture bytes need 1016 runs, so at least 2032 encoded bytes.
  if (dataSize < (encoded ? 2 * ((pictureBytes + 62) / 63) : pictureBytes))
    throw ImageKitError("PCX picture data ends early");
  KitBitmap bitmap;
  bitmap.allocate(width, height);
  ScanlineSource source(bytes + kHeaderBytes, dataSize, encoded);
  std::vector<std::uint8_t> line(bytesPerLine * planes);
  for (int y = 0; y < height; ++y) {
    // Takes the full stored line, including any padding beyond the width, so the next line starts
    // at the right byte.
    source.fill(line.data(), line.size());
    std::uint8_t* out = bitmap.row(y);
    for (int x = 0; x < width; ++x, out += 4) {
      std::uint8_t red, green, blue;
      if (palette) {
        const std::uint8_t* colour = palette + 3 * line[x];
        red = colour[0], green = colour[1], blue = colour[2];
      } else {
        red = line[x], green = line[bytesPerLine + x], blue = line[2 * bytesPerLine + x];
      }
      out[0] = blue, out[1] = green, out[2] = red, out[3] = 0xFF;
    }
  }
  return bitmap;
}

}  // namespace imagekit
