// A point or direction of the scene: three single-precision floats, no padding.
#pragma once

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vec3& set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
    return *this;
  }
  Vec3& copy(const Vec3& other) { return set(other.x, other.y, other.z); }
  // x·x + y·y + z·z, summed wider than float and rounded once.
  float lengthSquared() const {
    const long double lx = x, ly = y, lz = z;
    return static_cast<float>(lx * lx + ly * ly + lz * lz);
  }
};

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Vec3 is three packed floats");
