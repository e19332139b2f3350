/*
 * Builds and composes column-major 4 × 4 transforms. rotateY and translate each fill a fresh
 * identity with their few elements and hand it to postMultiply, so the new step acts on a point
 * before those already in the matrix.
 */
#include "assets/Matrix4.h"

#include <cmath>

Matrix4& Matrix4::setIdentity() {
  // The diagonal is elements 0, 5, 10 and 15, the multiples of 5.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  return *this;
}

Matrix4& Matrix4::set(float r0c0, float r0c1, float r0c2, float r0c3,
                      float r1c0, float r1c1, float r1c2, float r1c3,
                      float r2c0, float r2c1, float r2c2, float r2c3,
                      float r3c0, float r3c1, float r3c2, float r3c3) {
  const float rows[16] = {r0c0, r0c1, r0c2, r0c3, r1c0, r1c1, r1c2, r1c3,
                          r2c0, r2c1, r2c2, r2c3, r3c0, r3c1, r3c2, r3c3};
  // Transposes paper order into storage order: r0c3 is rows[3] and lands in m[12].
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) m[4 * k + r] = rows[4 * r + k];
  return *this;
}

Matrix4& Matrix4::copy(const Matrix4& other) {
  for (int i = 0; i < 16; ++i) m[i] = other.m[i];
  return *this;
}

void Matrix4::multiply(const Matrix4& a, const Matrix4& b, Matrix4& out) {
  for (int k = 0; k < 4; ++k) {
    for (int r = 0; r < 4; ++r) {
      long double sum = 0.0L;
      for (int j = 0; j < 4; ++j) sum += static_cast<long double>(a.m[4 * j + r]) * b.m[4 * k + j];
      out.m[4 * k + r] = static_cast<float>(sum);
    }
  }
}

void Matrix4::postMultiply(const Matrix4& other) {
  // multiply writes its result while still reading its inputs, so the product needs its own
  // storage; other may then even be *this.
  Matrix4 product;
  multiply(*this, other, product);
  copy(product);
}

void Matrix4::setRotationY(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  m[0] = c;
  m[10] = c;
  m[8] = s;
  m[2] = -s;
}

void Matrix4::rotateY(float angle) {
  Matrix4 rotation;
  rotation.setIdentity().setRotationY(angle);
  postMultiply(rotation);
}

void Matrix4::setTranslation(float x, float y, float z) {
  m[12] = x;
  m[13] = y;
  m[14] = z;
}

void Matrix4::translate(float x, float y, float z) {
  Matrix4 translation;
  translation.setIdentity().setTranslation(x, y, z);
  postMultiply(translation);
}
