// A 4 × 4 transform stored the way OpenGL loads it: column by column, the entry
// in row r and column k is element 4·k + r. Points are column vectors (p' = M·p),
// the translation sits in elements 12, 13, 14, angles are radians. Translations
// and rotations compose on the right, in the order of glTranslatef/glRotatef.
#pragma once
#include "assets/Vec3.h"

struct Matrix4 {
  float m[16] = {};

  Matrix4& setIdentity();
  // Sixteen values written row by row, as on paper (the first four are row 0).
  Matrix4& set(float r0c0, float r0c1, float r0c2, float r0c3,
               float r1c0, float r1c1, float r1c2, float r1c3,
               float r2c0, float r2c1, float r2c2, float r2c3,
               float r3c0, float r3c1, float r3c2, float r3c3);
  Matrix4& copy(const Matrix4& other);

  // out = a·b; out must be neither a nor b.
  static void multiply(const Matrix4& a, const Matrix4& b, Matrix4& out);
  // this = this·other.
  void postMultiply(const Matrix4& other);

  // Writes only elements 0, 2, 8, 10: on an identity, the rotation about +y.
  void setRotationY(float angle);
  // this = this·rotation about +y.
  void rotateY(float angle);

  // Writes only elements 12, 13, 14.
  void setTranslation(float x, float y, float z);
  void setTranslation(const Vec3& offset) { setTranslation(offset.x, offset.y, offset.z); }
  // this = this·translation.
  void translate(float x, float y, float z);
  void translate(const Vec3& offset) { translate(offset.x, offset.y, offset.z); }
  Vec3 getTranslation() const { return Vec3{m[12], m[13], m[14]}; }
};

static_assert(sizeof(Matrix4) == 16 * sizeof(float), "Matrix4 is sixteen packed floats");
