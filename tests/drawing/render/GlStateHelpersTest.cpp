/*
 * Checks the state helpers on a real offscreen context: each test brings OpenGL into a known
 * state, calls a helper and reads the state back. begin2D and end2D bracket an overlay pass.
 * Enables and the projection return to their earlier values at the end of it, while the blend
 * function, texture mode and model-view matrix stay as the pass set them. Every test makes its own
 * context before its first OpenGL call, as those calls need a current one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "OffscreenContext.h"
#include "render/GlStateHelpers.h"
#include "base/OpenGL.h"

namespace {
using Matrix = std::array<float, 16>;

// Takes the name of a matrix query, such as GL_PROJECTION_MATRIX, not a matrix mode, so it reads
// either matrix whichever mode is current.
Matrix currentMatrix(GLenum which) {
  Matrix m{};
  glGetFloatv(which, m.data());
  return m;
}

// Room for one value only: a query that returns several, such as GL_VIEWPORT, would write past it.
GLint integerState(GLenum which) {
  GLint value = 0;
  glGetIntegerv(which, &value);
  return value;
}

GLint texEnvMode() {
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  return mode;
}

constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The switches that begin2D is expected to set. setSceneState puts each of them the other way
// round, so one that was missed shows up.
constexpr std::array<GLenum, 5> kPassCapabilities = {GL_DEPTH_TEST, GL_BLEND, GL_TEXTURE_2D, GL_LIGHTING,
                                                     GL_CULL_FACE};

// A scene-like state that begin2D must change and end2D must bring back.
void setSceneState() {
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(50.0, 1.33, 1.0, 2500.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -520.0f);
  // Replace mode and the ONE, ZERO blend differ from what the pass uses, so the later checks
  // cannot pass on values left over from here.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBlendFunc(GL_ONE, GL_ZERO);
}
}  // namespace

TEST(GlStateHelpers, Begin2DSetsTheOverlayState) {
  OffscreenContext context(16, 16);
  ASSERT_TRUE(context.isValid());
  setSceneState();
  GlStateHelpers gl;
  ASSERT_EQ(gl.begin2D(100.0f, 50.0f), kResultOk);

  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(texEnvMode(), GL_MODULATE);
  EXPECT_EQ(integerState(GL_BLEND_SRC), GL_SRC_ALPHA);
  // The source is scaled by its alpha and added to the frame, so overlays only brighten: 200 at
  // alpha 0.5 over 100 gives 200.
  EXPECT_EQ(integerState(GL_BLEND_DST), GL_ONE);
  EXPECT_EQ(integerState(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_EQ(currentMatrix(GL_MODELVIEW_MATRIX), kIdentity);
  // glOrtho(0, 100, 0, 50, -1, 1): x scaled by 2/100, y by 2/50, z by -1, shifted by -1 in x and y.
  const Matrix ortho = currentMatrix(GL_PROJECTION_MATRIX);
  EXPECT_FLOAT_EQ(ortho[0], 0.02f);
  EXPECT_FLOAT_EQ(ortho[5], 0.04f);
  EXPECT_FLOAT_EQ(ortho[10], -1.0f);
  EXPECT_FLOAT_EQ(ortho[12], -1.0f);
  EXPECT_FLOAT_EQ(ortho[13], -1.0f);
  gl.end2D();
}

TEST(GlStateHelpers, End2DRestoresProjectionAndEnablesButNotBlendOrModelView) {
  OffscreenContext context(16, 16);
  ASSERT_TRUE(context.isValid());
  setSceneState();
  // Taken before begin2D, which replaces both the projection and the enables.
  const Matrix projectionBefore = currentMatrix(GL_PROJECTION_MATRIX);
  std::array<GLboolean, kPassCapabilities.size()> enabledBefore{};
  for (std::size_t i = 0; i < kPassCapabilities.size(); ++i) enabledBefore[i] = glIsEnabled(kPassCapabilities[i]);

  GlStateHelpers gl;
  gl.begin2D(15.0f, 7.0f);
  gl.end2D();

  EXPECT_EQ(currentMatrix(GL_PROJECTION_MATRIX), projectionBefore);
  for (std::size_t i = 0; i < kPassCapabilities.size(); ++i)
    EXPECT_EQ(glIsEnabled(kPassCapabilities[i]), enabledBefore[i]) << "capability 0x" << std::hex << kPassCapabilities[i];
  // The scene's translation by -520 is gone after the pass, so whoever draws the scene next has to
  // load its camera again.
  EXPECT_EQ(currentMatrix(GL_MODELVIEW_MATRIX), kIdentity);
  EXPECT_EQ(integerState(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(integerState(GL_BLEND_DST), GL_ONE);
  EXPECT_EQ(texEnvMode(), GL_MODULATE);
  EXPECT_EQ(integerState(GL_MATRIX_MODE), GL_MODELVIEW);
  // OpenGL keeps an error until it is read, so this also catches one raised earlier in the test,
  // such as a matrix stack popped too often.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlStateHelpers, AnEnableInsideThePassIsUndoneOneOutsidePersists) {
  OffscreenContext context(16, 16);
  ASSERT_TRUE(context.isValid());
  GlStateHelpers gl;
  gl.setEnabled(GL_ALPHA_TEST, false);
  gl.setEnabled(GL_DEPTH_TEST, true);
  gl.begin2D(1.0f, 1.0f);
  // Alpha test is not one of the five switches above: the undo has to cover whatever setEnabled
  // changes during the pass.
  gl.setEnabled(GL_ALPHA_TEST, true);
  gl.end2D();
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

  // Depth test is now off before the pass, so an end2D that simply turned it on, instead of
  // restoring it, would fail below.
  gl.setEnabled(GL_DEPTH_TEST, false);  // like the glyph drawing, outside any pass
  gl.begin2D(1.0f, 1.0f);
  gl.end2D();
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST(GlStateHelpers, PerspectiveReplacesTheProjectionAndLeavesModelViewCurrent) {
  OffscreenContext context(16, 16);
  ASSERT_TRUE(context.isValid());
  GlStateHelpers gl;
  glMatrixMode(GL_PROJECTION);
  glTranslatef(3.0f, 0.0f, 0.0f);  // must not survive: the helper starts from identity
  gl.setPerspective(50.0f, 1.33f, 1.0f, 2500.0f);
  EXPECT_EQ(integerState(GL_MATRIX_MODE), GL_MODELVIEW);
  const Matrix p = currentMatrix(GL_PROJECTION_MATRIX);
  // The cotangent of half the 50 degree field of view, about 2.145, which is the scale upwards.
  // Divided by 1.33 it gives about 1.612 across.
  const float f = 1.0f / std::tan(25.0f * 3.14159265f / 180.0f);
  EXPECT_NEAR(p[0], f / 1.33f, 1e-5);
  EXPECT_NEAR(p[5], f, 1e-5);
  EXPECT_FLOAT_EQ(p[12], 0.0f);
}

TEST(GlStateHelpers, ViewportSizeReadsTheViewportInForce) {
  OffscreenContext context(64, 32);
  ASSERT_TRUE(context.isValid());
  GlStateHelpers gl;
  int width = 0;
  int height = 0;
  gl.viewportSize(width, height);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);
  // The corner is off the origin, so the far edges, 28 and 14, cannot be mistaken for the size, 20
  // and 10.
  glViewport(8, 4, 20, 10);  // one monitor's part of the window
  gl.viewportSize(width, height);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 10);
}
