// Where the glyph passes look from, seen from field space (the space of the
// passes' base matrix, which takes it to eye space, where the perspective
// looks down −z): the eye, for telling which way a triangle faces, and the
// view volume, for leaving out what cannot show. The batches use them to hand
// the renderer less; neither changes what is drawn.
#pragma once
#include <optional>

#include "assets/Matrix4.h"
#include "assets/Vec3.h"

// From a square's middle to its corners, in half sides: the reach of a glyph
// quad or a spark however it is turned.
inline constexpr float kSquareDiagonal = 1.4142136f;

// The eye seen from field space, for telling which way a triangle faces.
struct FieldEye {
  Vec3 point;
  // True when the base matrix mirrors (a negative determinant), which turns
  // counter-clockwise in field space into clockwise on the screen.
  bool mirrors = false;
};

// The eye of a base matrix that maps field space to eye space (the eye at the
// origin): none when the matrix is not affine or cannot be inverted.
std::optional<FieldEye> fieldEyeOf(const Matrix4& base);

// The view volume of the pass seen from field space, for leaving out glyphs
// that cannot show: the base matrix takes field space to eye space, where the
// perspective of the pass looks down −z.
struct ViewFrustum {
  Matrix4 toEye;
  float stretch = 1.0f;  // no distance grows by more than this from field to eye space
  float tanHalfWidth = 1.0f;
  float tanHalfHeight = 1.0f;
  // What turns "how far past x = depth·tanHalfWidth" (and y) into a distance from that side plane.
  float widthPlaneScale = 1.0f;
  float heightPlaneScale = 1.0f;
  float nearDistance = 1.0f;
  float farDistance = 1.0f;

  // False when the ball of `radius` about `centre` (field space) lies wholly
  // outside one of the six planes, with a margin for rounding: clipping would
  // leave nothing of what is inside it.
  bool mayShow(const Vec3& centre, float radius) const;
  // How far in front of the eye `point` (field space) lies, along the view.
  float depthOf(const Vec3& point) const;
};

// The frustum of gluPerspective(fieldOfViewDegrees, aspect, nearPlane,
// farPlane) behind the base matrix `base`: none when the matrix is not affine.
std::optional<ViewFrustum> viewFrustumOf(const Matrix4& base, float fieldOfViewDegrees, float aspect, float nearPlane,
                                         float farPlane);
