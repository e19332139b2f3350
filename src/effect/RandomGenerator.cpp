#include "effect/RandomGenerator.h"

namespace {
// A 32-bit linear congruential generator whose bits 16 to 30 are the output:
// the classic C library constants, with a full 2^32 period.
constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;
constexpr float kInverseMaxValue = 3.0518509e-05f;  // 1 / 32767
}  // namespace

int RandomGenerator::next() {
  state = state * kMultiplier + kIncrement;
  return static_cast<int>((state >> 16) & kMaxValue);
}

int RandomGenerator::randomInt(int a, int b) {
  const int drawn = next();
  const int span = b - a;
  if (span == 0) return a;  // a modulus of zero has no result
  return a + drawn % span;
}

float RandomGenerator::randomFloat(float a, float b) {
  return a + static_cast<float>(next()) * kInverseMaxValue * (b - a);
}
