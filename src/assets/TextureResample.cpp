/*
 * Scales an image of interleaved 8-bit channels by walking the destination in order and mapping
 * each pixel back to source coordinates. Both coordinates are running sums, with x restarting on
 * each row, while out moves straight on because destination rows have no padding. Sample indices
 * are limited to the source before they become addresses, so rounding drift cannot cause a read
 * past its end.
 */
#include "assets/TextureResample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Float accumulation may creep past the last pixel on large enlargements.
int clampIndex(int index, int size) { return std::clamp(index, 0, size - 1); }

// Swapping needs at least three bytes per pixel; with fewer, channel 0 would be written outside
// its pixel.
int channelIndex(int channel, bool swapRedBlue) {
  if (!swapRedBlue) return channel;
  return channel == 0 ? 2 : channel == 2 ? 0 : channel;
}

}  // namespace

void resamplePixels(const std::uint8_t* source, int width, int height, int bytesPerPixel,
                    std::uint8_t* destination, int newWidth, int newHeight, bool bilinear, bool swapRedBlue) {
  const float xStep = static_cast<float>(width) / static_cast<float>(newWidth);
  const float yStep = static_cast<float>(height) / static_cast<float>(newHeight);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
  auto at = [&](int x, int y) { return source + y * rowBytes + static_cast<std::size_t>(x) * bytesPerPixel; };

  std::uint8_t* out = destination;
  float y = 0.0f;
  for (int row = 0; row < newHeight; ++row, y += yStep) {
    float x = 0.0f;
    for (int column = 0; column < newWidth; ++column, x += xStep, out += bytesPerPixel) {
      if (!bilinear) {
        const std::uint8_t* p = at(clampIndex(static_cast<int>(x), width), clampIndex(static_cast<int>(y), height));
        for (int c = 0; c < bytesPerPixel; ++c) out[channelIndex(c, swapRedBlue)] = p[c];
        continue;
      }
      const int x0 = clampIndex(static_cast<int>(std::floor(x)), width);
      // At the last column both samples are the same pixel, so the weights cancel out: enlarging
      // width 2 to 4 reaches x = 1.5, where x0 = x1 = 1 and fx = 0.5.
      const int x1 = x0 + 1 < width ? x0 + 1 : x0;
      const float fx = x - static_cast<float>(x0);
      const int y0 = clampIndex(static_cast<int>(std::floor(y)), height);
      const int y1 = y0 + 1 < height ? y0 + 1 : y0;
      const float fy = y - static_cast<float>(y0);
      const std::uint8_t* p00 = at(x0, y0);
      const std::uint8_t* p10 = at(x1, y0);
      const std::uint8_t* p01 = at(x0, y1);
      const std::uint8_t* p11 = at(x1, y1);
      for (int c = 0; c < bytesPerPixel; ++c) {
        // Truncation drops the fraction here: 10 and 21 at fx = 0.5 give 15, not 15.5.
        const int top = static_cast<int>(p00[c] * (1.0f - fx) + p10[c] * fx) & 0xFF;
        const int bottom = static_cast<int>(p01[c] * (1.0f - fx) + p11[c] * fx) & 0xFF;
        const int value = static_cast<int>(static_cast<float>(top) * (1.0f - fy) + static_cast<float>(bottom) * fy);
        out[channelIndex(c, swapRedBlue)] = static_cast<std::uint8_t>(value);
      }
    }
  }
}
