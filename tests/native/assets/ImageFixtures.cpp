/*
 * Encodes a small RGB picture in a chosen image format and writes such bytes to temporary files,
 * so tests can make their image files on the spot. BMP, TGA, PNG and JPEG go through
 * stb_image_write, compiled into this source file with static linkage. PSD and PCX are assembled
 * here byte by byte. Every encoder appends to a byte vector in file order, so the header calls
 * must keep their sequence.
 */
#include "ImageFixtures.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

// Red tells the column and green the row, so swapped axes or channels show: pixel (2, 1) is (21,
// 12, 200). The casts wrap from column or row 26 on, where 10 × 26 + 1 = 261 is stored as 5.
RgbPicture RgbPicture::gradient(int width, int height) {
  RgbPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (std::uint8_t v : {static_cast<std::uint8_t>(10 * x + 1), static_cast<std::uint8_t>(10 * y + 2),
                             std::uint8_t{200}})
        picture.rgb.push_back(v);
  return picture;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

// The library may deliver one image in several pieces, so each call appends to the vector passed
// as context.
void collect(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// PCX stores its numbers low byte first, so 300 becomes 0x2C 0x01; PSD uses the opposite order.
void putU16(Bytes& bytes, unsigned value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU16BigEndian(Bytes& bytes, unsigned value) {
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value));
}

void putU32BigEndian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Photoshop: one layer-less raw RGB image, channels one after the other.
Bytes encodePsd(const RgbPicture& p) {
  Bytes b = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
  putU16BigEndian(b, 3);  // channels
  // PSD puts the height before the width.
  putU32BigEndian(b, static_cast<std::uint32_t>(p.height));
  putU32BigEndian(b, static_cast<std::uint32_t>(p.width));
  putU16BigEndian(b, 8);  // depth
  putU16BigEndian(b, 3);  // RGB
  putU32BigEndian(b, 0);  // colour mode data
  putU32BigEndian(b, 0);  // image resources
  putU32BigEndian(b, 0);  // layers and masks
  putU16BigEndian(b, 0);  // raw data
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < p.width * p.height; ++i) b.push_back(p.rgb[3 * i + c]);
  return b;
}

// Run-length encodes one PCX line the way paint programs do.
void putPcxLine(Bytes& b, const Bytes& line) {
  for (std::size_t i = 0; i < line.size();) {
    std::size_t run = 1;
    while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
    // A byte with its two top bits set is a count, with the run length of 1 to 63 in the low six
    // bits. A single value of 0xC0 or more therefore needs a count as well: 200 (0xC8) alone
    // becomes 0xC1 0xC8, while three 5s become 0xC3 0x05.
    if (run > 1 || (line[i] & 0xC0) == 0xC0) {
      b.push_back(static_cast<std::uint8_t>(0xC0 | run));
      b.push_back(line[i]);
    } else {
      b.push_back(line[i]);
    }
    i += run;
  }
}

Bytes encodePcx(const RgbPicture& p, bool paletted) {
  // Lines are padded to an even length, so a width of 5 takes 6 bytes.
  const unsigned bytesPerLine = static_cast<unsigned>(p.width + (p.width & 1));
  Bytes b = {0x0A, 5, 1, 8};
  putU16(b, 0);
  putU16(b, 0);
  putU16(b, static_cast<unsigned>(p.width - 1));
  putU16(b, static_cast<unsigned>(p.height - 1));
  putU16(b, 72);
  putU16(b, 72);
  // Zeros fill the header up to offset 65, where the number of colour planes belongs; the pixel
  // data starts at 128.
  b.resize(65, 0);
  b.push_back(paletted ? 1 : 3);
  putU16(b, bytesPerLine);
  putU16(b, 1);
  b.resize(128, 0);

  std::map<std::uint32_t, std::uint8_t> indexOf;
  Bytes palette(768, 0);
  for (int y = 0; y < p.height; ++y) {
    Bytes line;
    if (paletted) {
      for (int x = 0; x < p.width; ++x) {
        const std::uint8_t* c = p.at(x, y);
        const std::uint32_t key = c[0] << 16 | c[1] << 8 | c[2];
        // Colours are numbered in order of first appearance, starting at 0. An index is one byte,
        // so a paletted picture may hold at most 256 different colours.
        if (!indexOf.count(key)) {
          const auto index = static_cast<std::uint8_t>(indexOf.size());
          indexOf[key] = index;
          std::copy(c, c + 3, palette.begin() + 3 * index);
        }
        line.push_back(indexOf[key]);
      }
      line.resize(bytesPerLine, 0);
    } else {
      for (int channel = 0; channel < 3; ++channel) {
        for (int x = 0; x < p.width; ++x) line.push_back(p.at(x, y)[channel]);
        // Pads each plane before the next begins: at width 5, red ends at 6 and green at 12.
        line.resize((channel + 1) * bytesPerLine, 0);
      }
    }
    putPcxLine(b, line);
  }
  if (paletted) {
    // This marker byte announces the 256-colour palette, which is written at full size even when
    // few entries are used.
    b.push_back(0x0C);
    b.insert(b.end(), palette.begin(), palette.end());
  }
  return b;
}

}  // namespace

std::vector<std::uint8_t> encodeImage(const RgbPicture& p, ImageFormat format) {
  Bytes out;
  switch (format) {
    case ImageFormat::Bmp: stbi_write_bmp_to_func(collect, &out, p.width, p.height, 3, p.rgb.data()); break;
    case ImageFormat::Tga:
      // A global switch of the library that makes the TGA run-length encoded.
      stbi_write_tga_with_rle = 1;
      stbi_write_tga_to_func(collect, &out, p.width, p.height, 3, p.rgb.data());
      break;
    case ImageFormat::Png: stbi_write_png_to_func(collect, &out, p.width, p.height, 3, p.rgb.data(), 0); break;
    // JPEG loses detail even at quality 100, so decoded pixels can only be compared with a
    // tolerance.
    case ImageFormat::Jpeg: stbi_write_jpg_to_func(collect, &out, p.width, p.height, 3, p.rgb.data(), 100); break;
    case ImageFormat::Psd: out = encodePsd(p); break;
    case ImageFormat::Pcx8: out = encodePcx(p, true); break;
    case ImageFormat::Pcx24: out = encodePcx(p, false); break;
  }
  return out;
}

std::string writeTempFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  const auto path = std::filesystem::path(testing::TempDir()) / fileName;
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before its path is returned. Binary mode keeps newline bytes from being translated.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path.string();
}
