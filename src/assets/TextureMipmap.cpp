#include "assets/TextureMipmap.h"

#include <algorithm>
#include <cstddef>

namespace {
// Evens out the colour of an alpha level among neighbours, keeping the light
// it adds (colour times alpha, summed per channel). Filtering blends colour
// and alpha apart, and the product of two blends falls short of the blend of
// the products wherever colour varies with alpha, as it does at a glyph's
// antialiased edges (colour equal to alpha): a far glyph drawn between two
// sizes of level would come out a seventh darker. Each pixel takes the
// alpha-weighted colour of itself and its eight neighbours (a clear pixel
// beside an edge the edge's colour), and one factor per channel and level
// gives the level back its light.
void evenOutColour(std::vector<std::uint8_t>& pixels, int width, int height) {
  const std::vector<std::uint8_t> source = pixels;
  const auto at = [&](int x, int y) { return source.data() + (static_cast<std::size_t>(y) * width + x) * 4; };
  std::vector<double> evened(source.size());
  double lightBefore[3] = {0, 0, 0};
  double lightAfter[3] = {0, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* self = at(x, y);
      double sum[3] = {0, 0, 0};
      double weight = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
          const std::uint8_t* neighbour = at(nx, ny);
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<double>(neighbour[c]) * neighbour[3];
          weight += neighbour[3];
        }
      double* out = evened.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      for (int c = 0; c < 3; ++c) {
        out[c] = weight > 0 ? sum[c] / weight : self[c];  // nothing covered around: as it was
        lightBefore[c] += static_cast<double>(self[c]) * self[3];
        lightAfter[c] += out[c] * self[3];
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    const double gain = lightAfter[c] > 0 ? lightBefore[c] / lightAfter[c] : 1.0;
    for (std::size_t i = 0; i < source.size(); i += 4)
      pixels[i + c] = static_cast<std::uint8_t>(std::min(255.0, evened[i + c] * gain + 0.5));
  }
}
}  // namespace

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
  if (hasAlpha) evenOutColour(level, newWidth, newHeight);
  return level;
}
