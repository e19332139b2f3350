// The values the rain runs with: density, fall speed and zoom speed kept to
// the ranges the glyph options page offers, whatever the registry holds.
#include <gtest/gtest.h>

#include <limits>

#include "effect/GlyphRainSettings.h"

TEST(GlyphRainSettingsInUse, StoredValuesAreKeptToTheDialogsRanges) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const struct {
    int density;
    float fallSpeed, zoomSpeed;
    int densityInUse;
    float fallSpeedInUse, zoomSpeedInUse;
  } cases[] = {
      {10000, 1.0f, 10.0f, 10000, 1.0f, 10.0f},  // the defaults pass unchanged
      {0, 0.0f, -100.0f, 0, 0.0f, -100.0f},      // the lower ends
      {30000, 10.0f, 100.0f, 30000, 10.0f, 100.0f},
      {2139081118, 3.4e38f, 3.4e38f, 30000, 10.0f, 100.0f},
      {-5, -2.0f, -3.4e38f, 0, 0.0f, -100.0f},
      {std::numeric_limits<int>::min(), kInfinity, -kInfinity, 0, 10.0f, -100.0f},
      {30001, kNaN, kNaN, 30000, 0.0f, -100.0f},
      {7, 2.5f, -42.5f, 7, 2.5f, -42.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.density);
    GlyphRainSettings settings;
    settings.density = c.density;
    settings.fallSpeed = c.fallSpeed;
    settings.zoomSpeed = c.zoomSpeed;
    EXPECT_EQ(settings.densityInUse(), c.densityInUse);
    EXPECT_EQ(settings.fallSpeedInUse(), c.fallSpeedInUse);
    EXPECT_EQ(settings.zoomSpeedInUse(), c.zoomSpeedInUse);
    EXPECT_EQ(settings.density, c.density);  // the stored value is not touched
  }
}
