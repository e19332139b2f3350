/*
 * Checks how readVersionNumberAt reads up to three dotted numbers from the start of a text, how
 * the results compare, and that versionNumberText writes all three parts.
 */
#include "base/VersionNumber.h"

#include <gtest/gtest.h>

namespace {

// Reading stops where no further number follows and the parts not reached stay 0, so "1..2" gives
// 1, 0, 0. A part too large for 32 bits is held at 4294967295 without ending the reading:
// "99999999999.1" still yields its 1.
TEST(VersionNumber, ReadsUpToThreePartsAsFarAsTheyGo) {
  const struct {
    const char* text;
    VersionNumber version;
  } cases[] = {
      {"2.10", {2, 10, 0}},          {"2.9", {2, 9, 0}},
      {"2.1.0", {2, 1, 0}},          {"2", {2, 0, 0}},
      {" 3.0 beta", {3, 0, 0}},      {"\t12.34.56", {12, 34, 56}},
      {"1.2.3.4", {1, 2, 3}},        {"1.", {1, 0, 0}},
      {"1..2", {1, 0, 0}},           {"1.x", {1, 0, 0}},
      {"0010.02", {10, 2, 0}},       {"99999999999.1", {4294967295u, 1, 0}},
      {"", {0, 0, 0}},               {".5", {0, 0, 0}},
      {"v2.5", {0, 0, 0}},           {"-1.0", {0, 0, 0}},
      {"1e3", {1, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(readVersionNumberAt(c.text), c.version) << '"' << c.text << '"';
  EXPECT_EQ(readVersionNumberAt(nullptr), (VersionNumber{0, 0, 0}));
}

TEST(VersionNumber, ComparesPartByPartAsNumbers) {
  EXPECT_GT(readVersionNumberAt("2.10"), readVersionNumberAt("2.9"));
  EXPECT_GT(readVersionNumberAt("2.1.0"), readVersionNumberAt("2.0"));
  EXPECT_GT(readVersionNumberAt("2.0.1"), readVersionNumberAt("2.0"));
  EXPECT_GT(readVersionNumberAt("10.0"), readVersionNumberAt("9.99.99"));
  EXPECT_EQ(readVersionNumberAt("2.1"), readVersionNumberAt("2.1.0"));
  EXPECT_LT(readVersionNumberAt("2.1.0"), readVersionNumberAt("2.1.1"));
}

// The largest part survives being written and read again.
TEST(VersionNumber, TextGivesEveryPart) {
  EXPECT_EQ(versionNumberText({2, 1, 0}), "2.1.0");
  EXPECT_EQ(versionNumberText({10, 0, 12}), "10.0.12");
  EXPECT_EQ(readVersionNumberAt(versionNumberText({4294967295u, 7, 0}).c_str()), (VersionNumber{4294967295u, 7, 0}));
}

}  // namespace
