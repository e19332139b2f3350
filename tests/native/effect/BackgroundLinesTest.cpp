/*
 * Drives the falling background lines through their life: how many a view may hold, how each is
 * born at the top edge, how it falls and when it is dropped. An update adds at most one line until
 * the share of the view's area is reached. The tests either let the updates create lines or plant
 * their own in the list, then step time by hand.
 */
#include "effect/BackgroundLines.h"

#include <gtest/gtest.h>

namespace {
LineRecord lineAt(float y, float vy) {
  LineRecord line;
  line.position.set(10.0f, y, 0.0f);
  line.velocity.set(0.0f, vy, 0.0f);
  line.length = 20;
  return line;
}
}  // namespace

// The float 0.005f lies slightly below 0.005, so 100 x 100 gives 49.9999989 and truncates to 49.
// Rounding the product to float first would make it 50.
TEST(BackgroundLines, ViewAreaShareIsTruncatedFromTheWideProduct) {
  const struct { int width, height; float fraction; int count; } cases[] = {
      {100, 100, BackgroundLines::kLinesPerPixel, 0},    {1024, 768, BackgroundLines::kLinesPerPixel, 78},
      {1920, 1080, BackgroundLines::kLinesPerPixel, 207}, {0, 0, BackgroundLines::kLinesPerPixel, 0},
      {100, 100, 0.005f, 49},    {1024, 768, 0.005f, 3932},    {1920, 1080, 0.005f, 10367},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(countForViewArea(c.width, c.height, c.fraction), c.count) << c.width << " x " << c.height;
  }
}

TEST(BackgroundLines, OneLineIsBornAtTheTopEdgePerUpdateUntilTheTargetIsReached) {
  GlyphRainSettings settings;
  RandomGenerator random(1);
  BackgroundLines lines(settings, random);
  const int target = countForViewArea(1024, 768, BackgroundLines::kLinesPerPixel);
  for (int update = 1; update <= target + 20; ++update) {
    // The copy is taken before the update, so it yields the same numbers the update draws. The
    // checks below must therefore draw in the same order: x, speed, length.
    RandomGenerator twin = random;
    lines.advanceLines(0.001f, 1024, 768);
    const auto& list = lines.lineList();
    ASSERT_EQ(static_cast<int>(list.size()), std::min(update, target));
    if (update > target) continue;
    const LineRecord& born = list.back();
    EXPECT_EQ(born.position.x, static_cast<float>(twin.randomInt(0, 1024)));
    // A newborn line isn't moved by the update that creates it, or it would already be below 768.
    EXPECT_EQ(born.position.y, 768.0f);
    EXPECT_EQ(born.position.z, 0.0f);
    EXPECT_EQ(born.velocity.y, -twin.randomFloat(40.0f, 150.0f) * settings.fallSpeed);
    EXPECT_EQ(born.length, twin.randomInt(6, 50));
    EXPECT_EQ(born.velocity.x, 0.0f);
    EXPECT_EQ(born.velocity.z, 0.0f);
  }
}

TEST(BackgroundLines, SpeedAndLengthStayInTheirRangesTimesTheFallSpeed) {
  for (float fallSpeed : {1.0f, 0.1f, 2.5f}) {
    GlyphRainSettings settings;
    settings.fallSpeed = fallSpeed;
    RandomGenerator random(3);
    BackgroundLines lines(settings, random);
    // With no time passing, lines stay where they were born, and 207 updates reach the full target
    // of a 1920 x 1080 view.
    for (int update = 0; update < 207; ++update) lines.advanceLines(0.0f, 1920, 1080);
    for (const LineRecord& line : lines.lineList()) {
      EXPECT_LE(line.velocity.y, -40.0f * fallSpeed * 0.9999f);
      EXPECT_GE(line.velocity.y, -150.0f * fallSpeed * 1.0001f);
      EXPECT_GE(line.length, 6);
      EXPECT_LT(line.length, 50);
      EXPECT_GE(line.position.x, 0.0f);
      EXPECT_LT(line.position.x, 1920.0f);
    }
  }
}

TEST(BackgroundLines, LinesFallAndLeaveBelowTheBottomEdgeInOrder) {
  GlyphRainSettings settings;
  RandomGenerator random(1);
  BackgroundLines lines(settings, random);
  auto& list = lines.lineList();
  // After one second the heights are 0, -2, 95 and -1. The second and fourth lines go, and the
  // other two keep their order.
  list = {lineAt(5.0f, -5.0f), lineAt(3.0f, -5.0f), lineAt(100.0f, -5.0f), lineAt(4.0f, -5.0f)};
  lines.advanceLines(1.0f, 0, 0);  // a released view: no new lines
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].position.y, 0.0f);  // exactly at the edge: stays for this update
  EXPECT_EQ(list[1].position.y, 95.0f);
  lines.advanceLines(1.0f, 0, 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].position.y, 90.0f);
}

// The area share of 100 x 100 pixels truncates to zero, so no number of updates brings a line.
TEST(BackgroundLines, SmallViewGetsNoLines) {
  GlyphRainSettings settings;
  RandomGenerator random(1);
  BackgroundLines lines(settings, random);
  for (int update = 0; update < 10; ++update) lines.advanceLines(0.1f, 100, 100);
  EXPECT_TRUE(lines.lineList().empty());
}
