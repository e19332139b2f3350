// PNG files of any colour type and depth written sample by sample, each row
// with its own filter and the compressed data spread over several IDAT
// chunks, for the row reader's tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PngKind {
  int colourType;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  int depth;       // bits per sample
  bool transparency = false;  // a tRNS chunk: the palette's alphas, or a colour key
};

struct PngFile {
  int width = 0, height = 0;
  PngKind kind{};
  // Samples, rows from the top, channelsOf(kind) a pixel, each below 1 << depth.
  std::vector<std::uint16_t> samples;
  std::vector<std::uint8_t> palette;  // R, G, B entries for colour type 3
  std::vector<std::uint8_t> paletteAlpha;
  std::size_t idatBytes = 97;  // the most compressed bytes one IDAT chunk holds
  bool interlaced = false;     // only the header says so: for refusals
  int firstRowFilter = -1;     // a filter byte for the first row, its bytes left as they are: for refusals

  // Random samples (and palette) from `seed`.
  static PngFile random(int width, int height, PngKind kind, unsigned seed);
  std::vector<std::uint8_t> encode() const;
};

int pngChannels(int colourType);

// A chunk with its length and CRC.
std::vector<std::uint8_t> pngChunk(const char* type, const std::vector<std::uint8_t>& data);
