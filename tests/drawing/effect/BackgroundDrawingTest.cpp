/*
 * Draws background noise and lines into an offscreen frame and compares the result with values
 * worked out by hand. The noise tests run a second generator from the same seed beside the one the
 * drawing uses, which gives the expected places and shows how many numbers were drawn. The line
 * test reads single pixels at and just beyond the line's ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "OffscreenContext.h"
#include "base/OpenGL.h"
#include "effect/BackgroundDrawing.h"

namespace {
using PixelSet = std::set<std::pair<int, int>>;

// Looks at the red channel alone, which is enough for white points on black; a purely green or
// blue pixel would count as unlit.
PixelSet litPixels(const OffscreenContext& context) {
  PixelSet lit;
  for (int y = 0; y < context.height(); ++y)
    for (int x = 0; x < context.width(); ++x)
      if (context.pixel(x, y).r != 0) lit.insert({x, y});
  return lit;
}

void clearToBlack() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}
}  // namespace

TEST(BackgroundNoise, DrawsTheAreaShareOfTwoByTwoPointsAtTheGeneratorsPlaces) {
  OffscreenContext context(100, 100);
  ASSERT_TRUE(context.isValid());
  clearToBlack();
  glPointSize(2.0f);
  glColor3f(1.0f, 1.0f, 1.0f);
  GlStateHelpers gl;
  RandomGenerator random(1234);
  BackgroundDrawing background;
  background.drawNoise(gl, 100, 100, kNoisePerPixel, random);

  // 100 × 100 × (0.005 in single precision, just below it) gives 49 points; a 2 × 2 point at (x, y) covers pixels x − 1 to x and y − 1 to y.
  RandomGenerator replica(1234);
  PixelSet expected;
  constexpr int kPoints = 49;
  for (int i = 0; i < kPoints; ++i) {
    // The row is drawn before the column; the replica must keep this order, or every expected
    // place would come from the wrong number.
    const int y = replica.randomInt(0, 100);
    const int x = replica.randomInt(0, 100);
    // A point at x = 0 or y = 0 loses the part outside the frame: (0, 5) lights only (0, 4) and
    // (0, 5).
    for (int dy = -1; dy <= 0; ++dy)
      for (int dx = -1; dx <= 0; ++dx)
        if (x + dx >= 0 && y + dy >= 0) expected.insert({x + dx, y + dy});
  }
  EXPECT_EQ(litPixels(context), expected);
  EXPECT_EQ(random.next(), replica.next()) << "two draws per point, no more";
}

TEST(BackgroundNoise, ViewAreaSetsThePointCount) {
  struct Case {
    int width, height, points;
  };
  // Single-precision 0.005 is just below it, and the product is cut: 100 × 100 gives 49.
  for (const Case c : {Case{100, 100, 49}, Case{1024, 768, 3932}, Case{1920, 1080, 10367}, Case{0, 0, 0}}) {
    // No pixel is read here, so a tiny frame will do; the view size reaches drawNoise as
    // arguments.
    OffscreenContext context(8, 8);
    ASSERT_TRUE(context.isValid());
    GlStateHelpers gl;
    RandomGenerator random(7), replica(7);
    BackgroundDrawing background;
    background.drawNoise(gl, c.width, c.height, kNoisePerPixel, random);
    // Two numbers per point: 1024 × 768 gives 3932 points, so 7864 draws must bring both
    // generators level.
    for (int i = 0; i < 2 * c.points; ++i) replica.next();
    EXPECT_EQ(random.next(), replica.next()) << c.width << "x" << c.height;
  }
}

TEST(BackgroundLines, RunFromTheDimmedHighlightBelowToTheDimmedBaseAbove) {
  OffscreenContext context(64, 64);
  ASSERT_TRUE(context.isValid());
  clearToBlack();
  LineRecord line;
  line.position.set(20.0f, 4.0f, 0.0f);
  line.length = 50;
  GlStateHelpers gl;
  const ColorRgb highlight{1.0f, 0.0f, 0.0f};
  const ColorRgb base{0.0f, 1.0f, 0.0f};
  BackgroundDrawing background;
  background.drawLines(gl, 64, 64, {line}, highlight, base);

  // x = 20 is the border between pixel columns 19 and 20, so either may be lit.
  int column = -1;
  for (int x : {19, 20})
    if (context.pixel(x, 30).r + context.pixel(x, 30).g > 0) column = x;
  ASSERT_NE(column, -1) << "the line is drawn at x = 20";
  const auto bottom = context.pixel(column, 4);
  const auto top = context.pixel(column, 53);
  EXPECT_NEAR(bottom.r, 102, 3);  // 0.4 × 255
  EXPECT_LE(bottom.g, 3);
  EXPECT_LE(top.r, 3);
  EXPECT_NEAR(top.g, 76, 3);  // 0.3 × 255
  EXPECT_EQ(context.pixel(column, 2).r, 0) << "nothing below the line's start";
  EXPECT_EQ(context.pixel(column, 56).g, 0) << "nothing above its end";
  EXPECT_EQ(context.pixel(column + 2, 30).r + context.pixel(column + 2, 30).g, 0) << "one pixel wide";
}
