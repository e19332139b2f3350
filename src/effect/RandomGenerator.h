// The effect's one source of randomness: a seedable generator of uniformly
// distributed integers 0 to 32767, and the two helpers every part of the rain
// draws through. Scene initialisation seeds it with the millisecond tick count;
// tests seed it with a fixed value to get the same rain every time.
#pragma once
#include <cstdint>

class RandomGenerator {
 public:
  static constexpr int kMaxValue = 32767;

  explicit RandomGenerator(std::uint32_t seedValue = 1) { seed(seedValue); }

  void seed(std::uint32_t seedValue) { state = seedValue; }

  // The next number, 0 to kMaxValue.
  int next();

  // a + (next mod (b − a)): a to b − 1 for b > a. An empty range (b == a) gives a.
  int randomInt(int a, int b);

  // a + next × (1/32767 in single precision) × (b − a): a to b inclusive.
  float randomFloat(float a, float b);

 private:
  std::uint32_t state;
};
