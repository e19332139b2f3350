/*
 * Checks that fillPlaces puts each value wherever its number stands, in any order and more than
 * once.
 */
#include "base/TextPlaces.h"

#include <gtest/gtest.h>

TEST(TextPlaces, NumberedPlacesTakeTheirValuesWhereverTheyStand) {
  // Three values are given, so %4 names none of them and stays as written.
  const struct {
    const char* text;
    const char* filled;
  } cases[] = {
      {"\"%1\" is %2 x %3 pixels.", "\"a.png\" is 640 x 480 pixels."},
      {"%3 by %2, from %1; %1 again", "480 by 640, from a.png; a.png again"},
      {"100%% of %2", "100% of 640"},
      {"%4 and %0 stay, as does a lone %", "%4 and %0 stay, as does a lone %"},
      {"ends with %", "ends with %"},
  };
  for (const auto& c : cases) EXPECT_EQ(fillPlaces(c.text, {"a.png", "640", "480"}), c.filled) << c.text;
  EXPECT_EQ(fillPlaces("%1%1", {"%1"}), "%1%1") << "a value is never read as a text with places";
}
