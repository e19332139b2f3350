/*
 * Checks that drawVeil blends the picture towards the background colour, once against a computed
 * blend and once over many frames, where the GL switches it is tested on must also come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OffscreenContext.h"
#include "base/OpenGL.h"
#include "effect/BackgroundVeil.h"

namespace {
// The veiled picture keeps 80 % of the old colour and takes 20 % of the background.
int veiled(int old, float background) { return static_cast<int>(std::lround(0.8 * old + 0.2 * background * 255.0)); }
}  // namespace

TEST(BackgroundVeil, TakesThePictureAFifthOfTheWayToTheBackgroundPerFrame) {
  OffscreenContext context(32, 24);
  ASSERT_TRUE(context.isValid());
  glClearColor(200.0f / 255.0f, 100.0f / 255.0f, 50.0f / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const ColorRgb background{0.0f, 24.0f / 255.0f, 1.0f};
  GlStateHelpers gl;
  drawVeil(gl, background);
  // Two opposite corners and the centre, so a veil that misses part of the frame is likely to
  // show.
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 23}, {16, 12}}) {
    const auto p = context.pixel(x, y);
    EXPECT_NEAR(p.r, veiled(200, background.red), 1) << x << "," << y;
    // Green, for example: 0.8 × 100 + 0.2 × 24 = 84.8, rounded to 85.
    EXPECT_NEAR(p.g, veiled(100, background.green), 1);
    EXPECT_NEAR(p.b, veiled(50, background.blue), 1);
  }
}

TEST(BackgroundVeil, RepeatedVeilsConvergeOnTheBackgroundAndRestoreState) {
  OffscreenContext context(8, 8);
  ASSERT_TRUE(context.isValid());
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Both are switched on beforehand so that a veil leaving them off is noticed below; blending is
  // off by default and has to be off again.
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  GlStateHelpers gl;
  const ColorRgb background{0.0f, 0.0f, 0.0f};
  for (int frame = 0; frame < 40; ++frame) drawVeil(gl, background);
  const auto p = context.pixel(4, 4);
  EXPECT_LE(p.r, 2);  // 255 × 0.8^40 is below 1; eight-bit rounding may hold a step or two
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
