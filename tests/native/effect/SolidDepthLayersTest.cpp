#include "effect/SolidDepthLayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {
// The value a depth buffer of `bits` bits stores for a depth (OpenGL's fixed-point rounding).
std::int64_t stored(double depth, int bits) { return std::llround(depth * (std::ldexp(1.0, bits) - 1.0)); }
}  // namespace

TEST(SolidDepthLayers, WithoutADepthBufferTheyAreOff) {
  SolidDepthLayers layers;
  for (const int bits : {0, 4}) {
    layers.setDepthBits(bits);
    layers.restart();
    EXPECT_FALSE(layers.isOn());
    EXPECT_FALSE(layers.hasRoomFor(1));
  }
}

// Each layer is stored nearer (smaller) than the one before, never equal, from
// under the cleared 1 down to above 0; then there is no room until a restart.
TEST(SolidDepthLayers, EachLayerIsStoredNearerThanTheLastUntilTheyRunOut) {
  for (const int bits : {16, 24}) {
    SolidDepthLayers layers;
    layers.setDepthBits(bits);
    EXPECT_TRUE(layers.isOn());
    EXPECT_FALSE(layers.hasRoomFor(1)) << "the buffer's contents are unknown until it is cleared";
    layers.restart();
    std::int64_t last = stored(1.0, bits);
    std::int64_t count = 0;
    while (layers.hasRoomFor(1)) {
      const double depth = layers.nextLayer();
      ASSERT_GT(depth, 0.0);
      const std::int64_t value = stored(depth, bits);
      ASSERT_LT(value, last) << bits << " bits, layer " << count;
      last = value;
      ++count;
    }
    EXPECT_GT(count, (std::int64_t{1} << (bits - 1)) - 4) << bits << " bits";
    EXPECT_FALSE(layers.hasRoomFor(1));
    layers.restart();
    EXPECT_TRUE(layers.hasRoomFor(count));
    EXPECT_FALSE(layers.hasRoomFor(count + 1));
  }
}

TEST(SolidDepthLayers, ADeepBufferUsesTheStepsOfTwentyFourBits) {
  SolidDepthLayers layers;
  layers.setDepthBits(32);
  layers.restart();
  EXPECT_TRUE(layers.hasRoomFor((std::int64_t{1} << 23) - 2));
  EXPECT_FALSE(layers.hasRoomFor((std::int64_t{1} << 23) - 1));
}
