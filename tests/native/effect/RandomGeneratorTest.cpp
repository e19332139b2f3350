/*
 * Checks the random generator's raw numbers and the integer and float helpers built on them.
 * Copies and equal seeds make the sequence repeatable, so a helper's result can be compared with
 * the raw number it used up. Fixed seeds also make the statistical limits give the same outcome on
 * each run.
 */
#include "effect/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(RandomGenerator, HelpersFollowTheirFormulasOnTheNextNumber) {
  RandomGenerator random(1234);
  const struct { int a, b; } intRanges[] = {{0, 2}, {10, 100}, {7, 25}, {0, 2000}, {-5, 5}, {6, 50}};
  for (const auto& range : intRanges) {
    // The copy has the same state, so its next number is the one the helper is about to use.
    RandomGenerator twin = random;
    const int drawn = twin.next();
    // For the range 10 to 100, a draw of 95 gives 10 + 95 % 90 = 15.
    EXPECT_EQ(random.randomInt(range.a, range.b), range.a + drawn % (range.b - range.a));
  }
  const struct { float a, b; } floatRanges[] = {{0.02f, 0.12f}, {-500.0f, 500.0f}, {0.2f, 1.0f}, {-2.0f, 2.0f}};
  for (const auto& range : floatRanges) {
    RandomGenerator twin = random;
    const float drawn = static_cast<float>(twin.next());
    // The factor is about 1/32767, so a draw of 32767 lands on b.
    EXPECT_EQ(random.randomFloat(range.a, range.b), range.a + drawn * 3.0518509e-05f * (range.b - range.a));
  }
}

TEST(RandomGenerator, FifteenBitNumbersAreUniform) {
  RandomGenerator random(7);
  std::vector<int> seen(RandomGenerator::kMaxValue + 1, 0);
  constexpr int kRounds = 16;
  for (int i = 0; i < kRounds * (RandomGenerator::kMaxValue + 1); ++i) {
    const int value = random.next();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, RandomGenerator::kMaxValue);
    ++seen[value];
  }
  // The average is 16 per value; each must appear, and fewer than 64 times.
  for (int count : seen) {
    EXPECT_GT(count, 0);
    EXPECT_LT(count, 4 * kRounds);
  }
}

TEST(RandomGenerator, RangesReachTheirEnds) {
  RandomGenerator random(99);
  int lowest = 1000, highest = -1000;
  float lowestFloat = 1000.0f, highestFloat = -1000.0f;
  for (int i = 0; i < 200000; ++i) {
    const int value = random.randomInt(-3, 4);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    const float real = random.randomFloat(40.0f, 150.0f);
    lowestFloat = std::min(lowestFloat, real);
    highestFloat = std::max(highestFloat, real);
  }
  EXPECT_EQ(lowest, -3);
  EXPECT_EQ(highest, 3);  // b itself is never drawn
  EXPECT_GE(lowestFloat, 40.0f);
  EXPECT_LT(lowestFloat, 40.01f);
  EXPECT_LE(highestFloat, 150.0001f);  // b is reached, to within rounding
  EXPECT_GT(highestFloat, 149.99f);
}

TEST(RandomGenerator, SeedDecidesTheSequence) {
  RandomGenerator first(42), second(42), other(43);
  std::vector<int> a, b, c;
  for (int i = 0; i < 100; ++i) {
    a.push_back(first.next());
    b.push_back(second.next());
    c.push_back(other.next());
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  first.seed(42);
  EXPECT_EQ(first.next(), a[0]);
}

TEST(RandomGenerator, EmptyIntegerRangeGivesItsStart) {
  RandomGenerator random(5);
  // The formula would take a remainder by zero here, so an empty range must be handled separately.
  EXPECT_EQ(random.randomInt(0, 0), 0);
  EXPECT_EQ(random.randomInt(17, 17), 17);
}
