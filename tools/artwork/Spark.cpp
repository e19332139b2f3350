#include <algorithm>
#include <cmath>

#include "Pictures.h"

ArtImage drawSpark() {
  constexpr int kSize = 32;
  constexpr double kRadius = kSize / 2.0;
  ArtImage spark(kSize, kSize, 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius);
      // A hot core in a wide halo, windowed so that it reaches zero at the edge.
      const double glow = std::exp(-std::pow(r / 2.6, 2.0)) + 0.55 * std::exp(-std::pow(r / 7.5, 2.0));
      const double window = std::pow(std::max(0.0, 1.0 - std::pow(r / kRadius, 2.0)), 2.0);
      const std::uint8_t v = toByte(float(std::min(1.0, glow) * window));
      std::uint8_t* p = spark.at(x, y);
      p[0] = p[1] = p[2] = p[3] = v;
    }
  return spark;
}
