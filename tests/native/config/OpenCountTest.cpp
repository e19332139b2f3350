/*
 * Checks that countedOnceMore adds one to a stored count, negative ones included, but leaves
 * INT_MAX unchanged.
 */
#include "config/OpenCount.h"

#include <gtest/gtest.h>

TEST(OpenCount, GrowsByOneAndStopsAtItsLargestValue) {
  const struct {
    int stored, next;
  } cases[] = {{0, 1}, {41, 42}, {-1, 0}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN + 1}};
  for (const auto& c : cases) EXPECT_EQ(countedOnceMore(c.stored), c.next) << c.stored;
}
