/*
 * Turns a pass's base matrix into the eye's place and the view volume, both by plain arithmetic
 * without OpenGL. Matrices are column-major, so element (row, column) is m[4 * column + row]. Both
 * builders return nothing for a matrix they cannot use. A frustum carries its own copy of the
 * matrix, and its tests take field-space points through that copy into eye space, so it has to be
 * rebuilt when the base matrix changes.
 */
#include "effect/FieldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::optional<FieldEye> fieldEyeOf(const Matrix4& base) {
  const float* m = base.m;
  // The bottom row must be exactly 0, 0, 0, 1; a NaN there is refused too, since it compares
  // unequal.
  if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f) return std::nullopt;
  // The eye e is where the matrix puts the origin: A·e + t = 0, solved by Cramer's rule.
  auto at = [m](int row, int column) { return static_cast<double>(m[4 * column + row]); };
  auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  const double det = det3(at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2));
  // The determinant shrinks with the cube of a uniform scale: a scale of 0.00001 gives 1e-15 and
  // counts as not invertible.
  if (!std::isfinite(det) || std::fabs(det) < 1e-12) return std::nullopt;
  // The right side is −t: a pure translation by (0, 0, −50) puts the eye at (0, 0, 50).
  const double t0 = -at(0, 3), t1 = -at(1, 3), t2 = -at(2, 3);
  const double x = det3(t0, at(0, 1), at(0, 2), t1, at(1, 1), at(1, 2), t2, at(2, 1), at(2, 2)) / det;
  const double y = det3(at(0, 0), t0, at(0, 2), at(1, 0), t1, at(1, 2), at(2, 0), t2, at(2, 2)) / det;
  const double z = det3(at(0, 0), at(0, 1), t0, at(1, 0), at(1, 1), t1, at(2, 0), at(2, 1), t2) / det;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
  FieldEye eye;
  eye.point.set(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  eye.mirrors = det < 0.0;
  return eye;
}

std::optional<ViewFrustum> viewFrustumOf(const Matrix4& base, float fieldOfViewDegrees, float aspect, float nearPlane,
                                         float farPlane) {
  const float* m = base.m;
  if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f) return std::nullopt;
  ViewFrustum frustum;
  frustum.toEye.copy(base);
  // The spectral norm is at most the root of the largest column sum times the
  // largest row sum of magnitudes; exactly 1 for the camera's translations.
  double largestColumn = 0.0, largestRow = 0.0;
  for (int k = 0; k < 3; ++k) {
    double column = 0.0, row = 0.0;
    for (int j = 0; j < 3; ++j) {
      column += std::fabs(m[4 * k + j]);
      row += std::fabs(m[4 * j + k]);
    }
    largestColumn = std::max(largestColumn, column);
    largestRow = std::max(largestRow, row);
  }
  frustum.stretch = static_cast<float>(std::sqrt(largestColumn * largestRow));
  // Half the view's height at depth 1: 90 degrees give 1, and an aspect of 1.6 then makes the half
  // width 1.6.
  const double halfHeight = std::tan(fieldOfViewDegrees * 0.5 * std::numbers::pi / 180.0);
  frustum.tanHalfHeight = static_cast<float>(halfHeight);
  frustum.tanHalfWidth = static_cast<float>(halfHeight * aspect);
  frustum.widthPlaneScale = 1.0f / std::sqrt(1.0f + frustum.tanHalfWidth * frustum.tanHalfWidth);
  frustum.heightPlaneScale = 1.0f / std::sqrt(1.0f + frustum.tanHalfHeight * frustum.tanHalfHeight);
  frustum.nearDistance = nearPlane;
  frustum.farDistance = farPlane;
  // Written as negated comparisons so that NaN is refused along with zero and negative extents.
  if (!std::isfinite(frustum.stretch) || !(frustum.tanHalfWidth > 0.0f) || !(frustum.tanHalfHeight > 0.0f))
    return std::nullopt;
  return frustum;
}

bool ViewFrustum::mayShow(const Vec3& centre, float radius) const {
  const float* m = toEye.m;
  const float x = m[0] * centre.x + m[4] * centre.y + m[8] * centre.z + m[12];
  const float y = m[1] * centre.x + m[5] * centre.y + m[9] * centre.z + m[13];
  const float z = m[2] * centre.x + m[6] * centre.y + m[10] * centre.z + m[14];
  // Room for the rounding of the placement and of OpenGL's projection, which grows with the depth.
  const float r = radius * stretch * 1.001f + 1e-4f * (1.0f + std::fabs(z));
  const float depth = -z;
  // Only a ball wholly before the near plane or beyond the far one goes; one that straddles a
  // plane stays.
  if (depth + r < nearDistance || depth - r > farDistance) return false;
  // Distances outside the side planes x = ±depth·tanHalfWidth and y = ±depth·tanHalfHeight.
  if ((std::fabs(x) - depth * tanHalfWidth) * widthPlaneScale > r) return false;
  if ((std::fabs(y) - depth * tanHalfHeight) * heightPlaneScale > r) return false;
  // A ball near an edge of the volume can pass each plane's test and still be outside; that costs
  // a needless quad, never a missing one. NaN coordinates also end here, as they fail every
  // comparison above.
  return true;
}

float ViewFrustum::depthOf(const Vec3& point) const {
  const float* m = toEye.m;
  // Negated because the view looks down −z: points behind the eye get a negative depth.
  return -(m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]);
}
