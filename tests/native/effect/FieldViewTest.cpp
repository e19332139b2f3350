// Where the glyph passes look from: the eye and the view volume in field space.
#include "effect/FieldView.h"

#include <gtest/gtest.h>

#include <cmath>

// The eye is the field point that the base matrix maps to the origin. Translations of -700 and
// +300 move the field by -400 in all, so the eye is at z = 400.
TEST(FieldEye, IsWhereTheBaseMatrixPutsTheOrigin) {
  Matrix4 base;
  base.setIdentity().translate(0.0f, 0.0f, -700.0f);
  base.translate(0.0f, 0.0f, 300.0f);
  std::optional<FieldEye> eye = fieldEyeOf(base);
  ASSERT_TRUE(eye);
  EXPECT_FLOAT_EQ(eye->point.z, 400.0f);
  EXPECT_FALSE(eye->mirrors);

  base.setIdentity().translate(5.0f, -6.0f, 7.0f);
  base.rotateY(0.5f);
  eye = fieldEyeOf(base);
  ASSERT_TRUE(eye);
  const float* m = base.m;
  const Vec3& e = eye->point;
  // The matrix is stored by columns, with the translation in m[12] to m[14]. Each row applied to
  // the eye must come out as zero, which also holds with a rotation in the matrix.
  EXPECT_NEAR(m[0] * e.x + m[4] * e.y + m[8] * e.z + m[12], 0.0f, 1e-5);
  EXPECT_NEAR(m[1] * e.x + m[5] * e.y + m[9] * e.z + m[13], 0.0f, 1e-5);
  EXPECT_NEAR(m[2] * e.x + m[6] * e.y + m[10] * e.z + m[14], 0.0f, 1e-5);

  // Negating a single axis turns the field into its mirror image, which the eye has to report.
  base.setIdentity().m[0] = -1.0f;
  eye = fieldEyeOf(base);
  ASSERT_TRUE(eye);
  EXPECT_TRUE(eye->mirrors);

  base.setIdentity().m[5] = 0.0f;
  EXPECT_FALSE(fieldEyeOf(base)) << "a flattening matrix has no eye";
  base.setIdentity().m[11] = -1.0f;
  EXPECT_FALSE(fieldEyeOf(base)) << "a projection is not a placement";
}

TEST(ViewFrustum, TellsABallWhollyOutsideFromOneThatMayShow) {
  // The pass's view: the camera 500 units back from the field's middle, 50° high, aspect 1.33.
  Matrix4 base;
  base.setIdentity().translate(0.0f, 0.0f, -500.0f);
  const std::optional<ViewFrustum> frustum = viewFrustumOf(base, 50.0f, 1.33f, 1.0f, 2500.0f);
  ASSERT_TRUE(frustum);
  const float tanHalfHeight = std::tan(25.0f * static_cast<float>(M_PI) / 180.0f);
  const float halfHeight = 500.0f * tanHalfHeight;  // at depth 500
  const float halfWidth = 1.33f * halfHeight;
  // How far a ball's centre must be past a side plane at depth 500 to clear it by its radius of 10.
  const float sideClear = 10.0f * std::sqrt(1.0f + 1.33f * tanHalfHeight * 1.33f * tanHalfHeight);
  struct Case {
    const char* name;
    Vec3 centre;
    bool mayShow;
  };
  // Side planes slope, so a ball clears one only when its centre is about 11.8 units past it along
  // x, not 10; 9 still overlaps. The eye is at z = 500, which puts the near plane at 499 and the
  // far plane at -2000. A centre at 508 is 9 past the near plane and still touches it, while -2011
  // is 11 past the far one and is out.
  const Case cases[] = {
      {"in the middle", {0, 0, 0}, true},
      {"overlapping the right edge", {halfWidth + 9.0f, 0, 0}, true},
      {"past the right edge", {halfWidth + sideClear + 0.5f, 0, 0}, false},
      {"past the left edge", {-halfWidth - sideClear - 0.5f, 0, 0}, false},
      {"overlapping the top", {0, halfHeight + 9.0f, 0}, true},
      {"past the bottom", {0, -halfHeight - 12.0f, 0}, false},
      {"touching the near plane", {0, 0, 508.0f}, true},
      {"behind the eye", {0, 0, 600.0f}, false},
      {"beyond the far plane", {0, 0, -2011.0f}, false},
      {"reaching back from beyond the far plane", {0, 0, -2009.0f}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(frustum->mayShow(c.centre, 10.0f), c.mayShow) << c.name;

  base.m[11] = -1.0f;
  EXPECT_FALSE(viewFrustumOf(base, 50.0f, 1.33f, 1.0f, 2500.0f)) << "a projection is not a placement";
}
