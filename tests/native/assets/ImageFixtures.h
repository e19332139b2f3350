// Small generated image files of every format the image import reads, for
// the import and cache tests. Pictures are given as rows from the top, RGB.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
  int width;
  int height;
  std::vector<std::uint8_t> rgb;  // rows from the top, R, G, B

  // A picture whose colour tells the position: R = 10·x + 1, G = 10·y + 2, B = 200.
  static RgbPicture gradient(int width, int height);
  const std::uint8_t* at(int x, int y) const { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
};

enum class ImageFormat { Bmp, Tga, Png, Jpeg, Psd, Pcx8, Pcx24 };

// The picture as a file of that format. Pcx8 needs at most 256 colours.
std::vector<std::uint8_t> encodeImage(const RgbPicture& picture, ImageFormat format);

// Writes bytes to a file in the test's temporary folder; returns its path.
std::string writeTempFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
