/*
 * Checks vector and matrix arithmetic against values that can be worked out by hand. Matrices are
 * filled in row order through set, while the checks read m, which holds them column by column;
 * that difference underlies the index numbers used here. Whole-number results are compared
 * exactly, and results involving sines and cosines with a tolerance. Two helpers supply a matrix
 * with sixteen distinct elements and apply a matrix to a point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/Matrix4.h"
#include "assets/Vec3.h"

namespace {
// p' = M·p for a point (w = 1), read straight from the column-major storage.
Vec3 transformPoint(const Matrix4& matrix, const Vec3& p) {
  // Elements 12 to 14 are the translation. The bottom row is left out, so the result is right only
  // for matrices whose bottom row is 0, 0, 0, 1.
  const float* e = matrix.m;
  return Vec3{e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12],
              e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13],
              e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14]};
}

Matrix4 countingMatrix() {
  Matrix4 matrix;
  matrix.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  return matrix;
}
}  // namespace

TEST(Vec3, SetCopyAndLengthSquared) {
  Vec3 v;
  // set returns the object itself, which allows chained calls. The squared length is 9 + 16 + 144
  // = 169, exact in a float.
  EXPECT_EQ(&v.set(3, 4, 12), &v);
  EXPECT_EQ(v.lengthSquared(), 169.0f);
  Vec3 w;
  w.copy(v);
  EXPECT_EQ(w.x, 3.0f);
  EXPECT_EQ(w.y, 4.0f);
  EXPECT_EQ(w.z, 12.0f);
  EXPECT_EQ(Vec3{}.lengthSquared(), 0.0f);
}

TEST(Matrix4, SetTakesRowsAndStoresColumns) {
  const Matrix4 matrix = countingMatrix();
  // Row r, column c is stored at m[4·c + r]: the 2 from row 0, column 1 lands at m[4], and the 5
  // from row 1, column 0 at m[1].
  const float expected[16] = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(matrix.m[i], expected[i]) << "element " << i;
  Matrix4 copied;
  copied.copy(matrix);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(copied.m[i], expected[i]);
}

TEST(Matrix4, IdentityOnEitherSideOfAProduct) {
  Matrix4 identity;
  identity.setIdentity();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(identity.m[i], (i == 0 || i == 5 || i == 10 || i == 15) ? 1.0f : 0.0f);
  const Matrix4 other = countingMatrix();
  Matrix4 left, right;
  Matrix4::multiply(identity, other, left);
  Matrix4::multiply(other, identity, right);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(left.m[i], other.m[i]);
    EXPECT_EQ(right.m[i], other.m[i]);
  }
}

TEST(Matrix4, ProductFollowsRowTimesColumn) {
  // Row-by-row [[1,2,3,4],...] squared, worked out on paper.
  Matrix4 product;
  Matrix4::multiply(countingMatrix(), countingMatrix(), product);
  Matrix4 expected;
  // The first element is 1·1 + 2·5 + 3·9 + 4·13 = 90.
  expected.set(90, 100, 110, 120, 202, 228, 254, 280, 314, 356, 398, 440, 426, 484, 542, 600);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(product.m[i], expected.m[i]) << "element " << i;
  // The left factor is also the destination here, so an element overwritten too early would spoil
  // later sums.
  Matrix4 inPlace = countingMatrix();
  inPlace.postMultiply(countingMatrix());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(inPlace.m[i], expected.m[i]);
}

TEST(Matrix4, TranslateWritesTheTranslationColumn) {
  Matrix4 matrix;
  matrix.setIdentity().translate(1, 2, 3);
  const Vec3 t = matrix.getTranslation();
  EXPECT_EQ(t.x, 1.0f);
  EXPECT_EQ(t.y, 2.0f);
  EXPECT_EQ(t.z, 3.0f);
  // A further translate adds to the one already there: 3 + 30 = 33 along z.
  matrix.translate(Vec3{10, 20, 30});
  EXPECT_EQ(matrix.getTranslation().z, 33.0f);

  Matrix4 rotated;
  rotated.setIdentity().rotateY(std::numbers::pi_v<float> / 2);
  rotated.setTranslation(Vec3{7, 8, 9});  // leaves the rotation alone
  EXPECT_EQ(rotated.m[12], 7.0f);
  EXPECT_EQ(rotated.m[14], 9.0f);
  EXPECT_NEAR(rotated.m[8], 1.0f, 1e-6f);
}

TEST(Matrix4, RotationYTurnsXTowardsMinusZ) {
  Matrix4 rotation;
  rotation.setIdentity().setRotationY(0.5f);
  EXPECT_FLOAT_EQ(rotation.m[0], std::cos(0.5f));
  EXPECT_FLOAT_EQ(rotation.m[10], std::cos(0.5f));
  EXPECT_FLOAT_EQ(rotation.m[8], std::sin(0.5f));
  EXPECT_FLOAT_EQ(rotation.m[2], -std::sin(0.5f));
  // Only elements 0, 2, 8 and 10 may change; the twelve listed below must keep their old values.
  Matrix4 untouched = countingMatrix();
  untouched.setRotationY(0.5f);
  for (int i : {1, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15}) EXPECT_EQ(untouched.m[i], countingMatrix().m[i]);
}

TEST(Matrix4, TranslateThenRotateComposesLikeFixedFunction) {
  Matrix4 matrix;
  // The later call acts on the point first. The quarter turn takes (1, 0, 0) to (0, 0, -1), then
  // the translation gives (1, 0, -1). The opposite order would give (0, 0, -2).
  matrix.setIdentity().translate(1, 0, 0);
  matrix.rotateY(std::numbers::pi_v<float> / 2);
  const Vec3 p = transformPoint(matrix, Vec3{1, 0, 0});
  EXPECT_NEAR(p.x, 1.0f, 1e-6f);
  EXPECT_NEAR(p.y, 0.0f, 1e-6f);
  EXPECT_NEAR(p.z, -1.0f, 1e-6f);
}
