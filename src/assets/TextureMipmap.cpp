#include "assets/TextureMipmap.h"

#include <algorithm>
#include <cstddef>

std::vector<std::uint8_t> halvedMipmapLevel(const std::uint8_t* source, int width, int height, int bytesPerPixel) {
  const int newWidth = std::max(1, width / 2);
  const int newHeight = std::max(1, height / 2);
  // A side of 1 stays 1: its blocks are one pixel across that way.
  const int stepX = width > 1 ? 2 : 1;
  const int stepY = height > 1 ? 2 : 1;
  const bool hasAlpha = bytesPerPixel == 4;
  const int colourChannels = hasAlpha ? 3 : bytesPerPixel;
  std::vector<std::uint8_t> level(static_cast<std::size_t>(newWidth) * newHeight * bytesPerPixel);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      const std::uint8_t* block[4];
      int count = 0;
      for (int dy = 0; dy < stepY; ++dy)
        for (int dx = 0; dx < stepX; ++dx)
          block[count++] = source + (static_cast<std::size_t>(y * stepY + dy) * width + (x * stepX + dx)) * bytesPerPixel;
      std::uint8_t* out = level.data() + (static_cast<std::size_t>(y) * newWidth + x) * bytesPerPixel;
      int alphaSum = 0;
      if (hasAlpha)
        for (int i = 0; i < count; ++i) alphaSum += block[i][3];
      for (int c = 0; c < colourChannels; ++c) {
        int sum = 0;
        int weight = 0;
        for (int i = 0; i < count; ++i) {
          // Weighted by alpha where there is any; a wholly clear block keeps its plain colour.
          const int w = hasAlpha && alphaSum > 0 ? block[i][3] : 1;
          sum += block[i][c] * w;
          weight += w;
        }
        out[c] = static_cast<std::uint8_t>((sum + weight / 2) / weight);
      }
      if (hasAlpha) out[3] = static_cast<std::uint8_t>((alphaSum + count / 2) / count);
    }
  }
  return level;
}
