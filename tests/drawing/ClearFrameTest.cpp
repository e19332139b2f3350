#include <GL/gl.h>
#include <gtest/gtest.h>

#include "OffscreenContext.h"

// The offscreen rig itself: a cleared frame reads back the clear colour.
TEST(OffscreenContext, ClearedFrameReadsBackClearColour) {
  OffscreenContext context(64, 32);
  ASSERT_TRUE(context.isValid());
  glClearColor(0.0f, 24.0f / 255.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto p = context.pixel(63, 31);
  EXPECT_EQ(p.r, 0);
  EXPECT_EQ(p.g, 24);
  EXPECT_EQ(p.b, 0);
}
