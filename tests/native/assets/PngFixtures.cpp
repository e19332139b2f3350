/*
 * Builds PNG files in memory: random() fills a PngFile with repeatable samples, and encode() packs
 * them into rows, filters and deflates those and wraps the result in chunks. Both take the samples
 * per pixel from pngChannels, so the layout of the sample vector and the packed rows agree.
 * Callers may change fields between the two calls, since encode() reads them afresh and alters
 * nothing. Each chunk goes through pngChunk, which adds the length and CRC.
 */
#include "PngFixtures.h"

#include <zlib.h>

#include <cstdlib>
#include <random>

int pngChannels(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Ties go to a, then b, then c, the order a decoder must share to undo the filter. With a = 10, b
// = 20, c = 15, p is 15 and the distances are 5, 5 and 0, so c is taken.
int paethPredictor(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

// The type must have at least four characters. The length field counts the data alone, so a chunk
// takes 12 bytes more than its data.
std::vector<std::uint8_t> pngChunk(const char* type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  put32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  // The CRC skips the four length bytes and covers type and data; for an empty chunk that is the
  // type alone.
  crc = crc32(crc, out.data() + 4, static_cast<uInt>(4 + data.size()));
  put32(out, static_cast<std::uint32_t>(crc));
  return out;
}

// Palette, alphas and samples are drawn from one generator in this order, so an extra draw changes
// everything after it for the same seed.
PngFile PngFile::random(int width, int height, PngKind kind, unsigned seed) {
  PngFile file;
  file.width = width, file.height = height, file.kind = kind;
  std::mt19937 random(seed);
  // At depth 8 this gives 200 entries rather than 256, at depth 2 all 4.
  const int entries = kind.colourType == 3 ? std::min(1 << kind.depth, 200) : 0;
  for (int i = 0; i < entries * 3; ++i) file.palette.push_back(static_cast<std::uint8_t>(random()));
  // Entries past the end of the tRNS data count as opaque, so half a list gives both sorts.
  if (kind.colourType == 3 && kind.transparency)
    for (int i = 0; i < entries / 2; ++i) file.paletteAlpha.push_back(static_cast<std::uint8_t>(random()));
  const std::size_t count = static_cast<std::size_t>(width) * height * pngChannels(kind.colourType);
  // Palette samples stay below the entry count, so no pixel names a missing colour.
  const std::uint32_t limit = kind.colourType == 3 ? static_cast<std::uint32_t>(entries) : 1u << kind.depth;
  for (std::size_t i = 0; i < count; ++i) file.samples.push_back(static_cast<std::uint16_t>(random() % limit));
  return file;
}

std::vector<std::uint8_t> PngFile::encode() const {
  const int channels = pngChannels(kind.colourType);
  const std::size_t bitsPerPixel = static_cast<std::size_t>(channels) * kind.depth;
  const std::size_t rowBytes = (bitsPerPixel * width + 7) / 8;
  // Filters compare with the same byte of the pixel before: 6 back for 16-bit RGB, 1 when a pixel
  // is smaller than a byte.
  const std::size_t step = bitsPerPixel >= 8 ? bitsPerPixel / 8 : 1;
  std::vector<std::uint8_t> raw, previous(rowBytes, 0);
  for (int y = 0; y < height; ++y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        const std::uint16_t sample = samples[(static_cast<std::size_t>(y) * width + x) * channels + c];
        const std::size_t index = static_cast<std::size_t>(x) * channels + c;
        if (kind.depth == 16) {
          row[index * 2] = static_cast<std::uint8_t>(sample >> 8), row[index * 2 + 1] = static_cast<std::uint8_t>(sample);
        } else if (kind.depth == 8) {
          row[index] = static_cast<std::uint8_t>(sample);
        } else {
          const std::size_t bit = index * kind.depth;
          // The leftmost sample takes the highest bits: at depth 2, index 1 shifts by 8 - 2 - 2 =
          // 4, so a 3 becomes 0x30. A sample of 1 << depth or more would spill into its neighbour.
          row[bit / 8] |= static_cast<std::uint8_t>(sample << (8 - kind.depth - bit % 8));
        }
      }
    const int filter = y == 0 && firstRowFilter >= 0 ? 0 : y % 5;  // every filter in turn
    raw.push_back(static_cast<std::uint8_t>(y == 0 && firstRowFilter >= 0 ? firstRowFilter : filter));
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Neighbours are the unfiltered bytes, which a decoder has restored by then; those outside
      // the picture count as 0.
      const int left = i >= step ? row[i - step] : 0, up = previous[i], upLeft = i >= step ? previous[i - step] : 0;
      const int predicted = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2
                            : filter == 4 ? paethPredictor(left, up, upLeft) : 0;
      // The difference wraps modulo 256: 5 - 10 is stored as 251.
      raw.push_back(static_cast<std::uint8_t>(row[i] - predicted));
    }
    previous = row;
  }
  // The size goes in as the worst case and comes back as the bytes written, hence the resize.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) std::abort();
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {static_cast<std::uint8_t>(kind.depth), static_cast<std::uint8_t>(kind.colourType), 0, 0,
                               static_cast<std::uint8_t>(interlaced ? 1 : 0)});
  auto append = [&](const std::vector<std::uint8_t>& chunk) { out.insert(out.end(), chunk.begin(), chunk.end()); };
  append(pngChunk("IHDR", header));
  append(pngChunk("tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'}));
  if (!palette.empty()) append(pngChunk("PLTE", palette));
  if (kind.transparency) {
    if (kind.colourType == 3) {
      append(pngChunk("tRNS", paletteAlpha));
    } else {
      std::vector<std::uint8_t> key;
      // A colour key takes two bytes a sample at every depth. Using the first pixel makes sure at
      // least one pixel matches, and needs a picture that has one.
      for (int c = 0; c < channels; ++c) key.insert(key.end(), {static_cast<std::uint8_t>(samples[c] >> 8), static_cast<std::uint8_t>(samples[c])});  // the first pixel's colour
      append(pngChunk("tRNS", key));
    }
  }
  // idatBytes must be above 0 for the loop to advance; 250 bytes at 97 a chunk give 97, 97 and 56.
  for (std::size_t at = 0; at < packed.size(); at += idatBytes)
    append(pngChunk("IDAT", std::vector<std::uint8_t>(packed.begin() + static_cast<std::ptrdiff_t>(at),
                                                      packed.begin() + static_cast<std::ptrdiff_t>(std::min(packed.size(), at + idatBytes)))));
  append(pngChunk("IEND", {}));
  return out;
}
