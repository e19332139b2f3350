#include <gtest/gtest.h>

#include <limits>

#include "ManualClock.h"
#include "effect/OverlayTiming.h"

TEST(OverlayTiming, MessageFadesBetweenSixAndEightSecondsThenIsGone) {
  struct Case {
    float elapsed;
    std::optional<float> opacity;
  };
  const Case cases[] = {{0.0f, 1.0f}, {6.0f, 1.0f}, {7.0f, 0.5f}, {7.5f, 0.25f}, {8.0f, 0.0f}, {8.01f, std::nullopt}};
  for (const Case& c : cases) {
    const auto opacity = introMessageOpacity(c.elapsed);
    ASSERT_EQ(opacity.has_value(), c.opacity.has_value()) << c.elapsed;
    if (opacity) {
      EXPECT_FLOAT_EQ(*opacity, *c.opacity) << c.elapsed;
    }
  }
}

TEST(OverlayTiming, LogoFadesBetweenFiveAndSixAndAHalfSeconds) {
  struct Case {
    float elapsed;
    std::optional<float> opacity;
  };
  const Case cases[] = {{0.0f, 1.0f}, {5.0f, 1.0f}, {5.75f, 0.5f}, {6.5f, 0.0f}, {6.6f, std::nullopt}};
  for (const Case& c : cases) {
    const auto opacity = logoOpacity(c.elapsed);
    ASSERT_EQ(opacity.has_value(), c.opacity.has_value()) << c.elapsed;
    if (opacity) {
      EXPECT_NEAR(*opacity, *c.opacity, 1e-6) << c.elapsed;
    }
  }
}

TEST(OverlayTiming, NotANumberShowsNoFade) {
  EXPECT_FALSE(introMessageOpacity(std::numeric_limits<float>::quiet_NaN()).has_value());
  EXPECT_FALSE(logoOpacity(std::numeric_limits<float>::quiet_NaN()).has_value());
}

TEST(OverlayTiming, DateAndTimeTradeRowsEveryMinute) {
  // 12:59: date below, time on top; 13:00: the other way round.
  EXPECT_EQ(dateTimeRows(59).dateY, 47.0f);
  EXPECT_EQ(dateTimeRows(59).timeY, 48.0f);
  EXPECT_EQ(dateTimeRows(0).dateY, 48.0f);
  EXPECT_EQ(dateTimeRows(0).timeY, 47.0f);
}

TEST(OverlayTiming, LogoRectangleIsTheShippedLogoScaledAroundItsCentre) {
  EXPECT_NEAR(kLogoRect.left, 29.76f, 1e-4);
  EXPECT_NEAR(kLogoRect.bottom, 45.44f, 1e-4);
  EXPECT_NEAR(kLogoRect.right, 50.24f, 1e-4);
  EXPECT_NEAR(kLogoRect.top, 50.56f, 1e-4);
}

TEST(FrameRateCounter, ShowsZeroUntilASecondHasPassedThenTheCount) {
  ManualClock clock;
  FrameRateCounter counter;
  // Frames 40 ms apart: the 26th comes at exactly 1.0 s, which is not more than a second.
  for (int frame = 0; frame < 26; ++frame) {
    EXPECT_EQ(counter.countFrame(clock.source()), 0) << frame;
    clock.advanceSeconds(0.04);
  }
  // The 27th frame is the first after more than one second: it is counted in.
  EXPECT_EQ(counter.countFrame(clock.source()), 27);
  clock.advanceSeconds(0.5);
  EXPECT_EQ(counter.countFrame(clock.source()), 27);  // the next second has only just begun
  clock.advanceSeconds(0.6);
  EXPECT_EQ(counter.countFrame(clock.source()), 2);
}
