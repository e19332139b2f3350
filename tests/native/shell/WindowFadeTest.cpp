/*
 * Pins both window fade curves at chosen elapsed seconds, including times far past the end, where
 * alpha has to stay at its limit instead of overflowing.
 */
#include "shell/WindowFade.h"

#include <gtest/gtest.h>

TEST(WindowFade, OpeningRisesSixtyStepsASecondFromOne) {
  EXPECT_EQ(openingFadeAlpha(0.0f), 1);
  EXPECT_EQ(openingFadeAlpha(0.016f), 1);
  EXPECT_EQ(openingFadeAlpha(0.5f), 31);
  EXPECT_EQ(openingFadeAlpha(4.0f), 241);
  EXPECT_EQ(openingFadeAlpha(254.0f / 60.0f + 0.001f), 255);  // opaque after about 4.2 s
  EXPECT_EQ(openingFadeAlpha(100000.0f), 255);
  EXPECT_EQ(openingFadeAlpha(1e30f), 255);
}

TEST(WindowFade, ClosingFallsFromOpaqueToZeroInTwoSeconds) {
  EXPECT_EQ(closingFadeAlpha(0.0f), 255);
  // The fall is 127.5 steps a second, truncated: 127 after 1 s, 253 after 1.99 s.
  EXPECT_EQ(closingFadeAlpha(1.0f), 255 - 127);
  EXPECT_EQ(closingFadeAlpha(1.99f), 255 - 253);
  EXPECT_EQ(closingFadeAlpha(2.0f), 0);
  EXPECT_EQ(closingFadeAlpha(1e30f), 0);
}
