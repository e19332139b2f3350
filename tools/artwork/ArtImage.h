// In-memory pictures of the artwork tool: 8-bit channels, rows from the top
// row down (as drawn and as PNG stores them). Textures flip to bottom-first
// rows only when they are written as texture records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArtImage {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 (grey), 3 (RGB) or 4 (RGBA)
  std::vector<std::uint8_t> pixels;

  ArtImage() = default;
  ArtImage(int w, int h, int c) : width(w), height(h), channels(c), pixels(std::size_t(w) * h * c, 0) {}

  std::uint8_t* at(int x, int y) { return &pixels[(std::size_t(y) * width + x) * channels]; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * channels]; }
};

// A grey coverage map with float values 0..1, used while composing.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<float> values;

  Coverage() = default;
  Coverage(int w, int h) : width(w), height(h), values(std::size_t(w) * h, 0.0f) {}
  float& at(int x, int y) { return values[std::size_t(y) * width + x]; }
  float at(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

// Separable Gaussian blur of a coverage map (edges clamp to zero).
Coverage blurred(const Coverage& source, float sigma);

// Grey coverage to the glyph-atlas convention: white on black, alpha = brightness.
ArtImage whiteOnBlackWithAlpha(const Coverage& coverage);

std::uint8_t toByte(float value);  // 0..1 to 0..255, rounded and clamped

// Writes a PNG; returns false when the file cannot be written.
bool writePng(const std::string& path, const ArtImage& image);

// Encodes a PNG into memory (used for the large icon image).
std::vector<std::uint8_t> encodePng(const ArtImage& image);

