/*
 * Turns float coverage maps into 8-bit pictures, and pictures into PNG data. A map may first be
 * softened by a two-pass blur; each value then goes through toByte into all four channels. The PNG
 * writers pass the tightly packed rows to stb unchanged.
 */
#include "ArtImage.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

std::uint8_t toByte(float value) {
  // Clamping comes first because casting an out-of-range float is undefined; 0.5 becomes 127.5 and
  // rounds to 128.
  const float scaled = std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f);
  return static_cast<std::uint8_t>(scaled);
}

Coverage blurred(const Coverage& source, float sigma) {
  // Sigma 1.8 gives radius 6, so 13 weights. Sigma must be above zero, or the centre weight is
  // 0/0.
  const int radius = std::max(1, int(std::ceil(sigma * 3.0f)));
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0.0f;
  for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = std::exp(-0.5f * i * i / (sigma * sigma));
  for (float& k : kernel) k /= sum;

  Coverage across(source.width, source.height), result(source.width, source.height);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float v = 0.0f;
      for (int i = -radius; i <= radius; ++i) {
        const int sx = x + i;
        // Samples outside the map add nothing and the weights are not rescaled, so brightness
        // falls off near the border.
        if (sx >= 0 && sx < source.width) v += kernel[i + radius] * source.at(sx, y);
      }
      across.at(x, y) = v;
    }
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float v = 0.0f;
      for (int i = -radius; i <= radius; ++i) {
        const int sy = y + i;
        if (sy >= 0 && sy < source.height) v += kernel[i + radius] * across.at(x, sy);
      }
      result.at(x, y) = v;
    }
  return result;
}

ArtImage whiteOnBlackWithAlpha(const Coverage& coverage) {
  ArtImage image(coverage.width, coverage.height, 4);
  for (int y = 0; y < coverage.height; ++y)
    for (int x = 0; x < coverage.width; ++x) {
      const std::uint8_t v = toByte(coverage.at(x, y));
      std::uint8_t* p = image.at(x, y);
      p[0] = p[1] = p[2] = p[3] = v;
    }
  return image;
}

bool writePng(const std::string& path, const ArtImage& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                        image.width * image.channels) != 0;
}

std::vector<std::uint8_t> encodePng(const ArtImage& image) {
  std::vector<std::uint8_t> bytes;
  // The lambda captures nothing, so it converts to a C callback; the vector travels as context.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), first, first + size);
      },
      &bytes, image.width, image.height, image.channels, image.pixels.data(), image.width * image.channels);
  return bytes;
}
