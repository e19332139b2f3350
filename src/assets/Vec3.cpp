/*
 * Computes a squared length without a root: (1, 2, 2) gives 9.
 */
#include "assets/Vec3.h"

float Vec3::lengthSquared() const {
  const long double lx = x, ly = y, lz = z;
  return static_cast<float>(lx * lx + ly * ly + lz * lz);
}
