/*
 * Both tests call loadMatrix on a fresh offscreen context and read the modelview matrix back with
 * glGetFloatv, so the outcome is judged by what OpenGL holds as well as by the result code.
 */
#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "base/OpenGL.h"
#include "render/GlStateHelpers.h"

// The matrix reaches the current stack element for element, in storage order.
TEST(LoadMatrix, LoadsTheSixteenElementsUnchanged) {
  OffscreenContext context(8, 8);
  ASSERT_TRUE(context.isValid());
  Matrix4 matrix;
  // Sixteen different values, so a transposed or shifted load cannot compare equal.
  matrix.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  glMatrixMode(GL_MODELVIEW);
  ASSERT_EQ(loadMatrix(&matrix), kResultOk);
  float loaded[16] = {};
  glGetFloatv(GL_MODELVIEW_MATRIX, loaded);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(loaded[i], matrix.m[i]) << "element " << i;
}

TEST(LoadMatrix, NoMatrixIsAPointerErrorAndLeavesTheStack) {
  OffscreenContext context(8, 8);
  ASSERT_TRUE(context.isValid());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  EXPECT_EQ(loadMatrix(nullptr), kResultPointer);
  float loaded[16] = {};
  glGetFloatv(GL_MODELVIEW_MATRIX, loaded);
  EXPECT_EQ(loaded[0], 1.0f);
  EXPECT_EQ(loaded[12], 0.0f);
}
