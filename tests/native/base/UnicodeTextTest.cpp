#include "base/UnicodeText.h"

#include <gtest/gtest.h>

TEST(UnicodeText, ConvertsEveryPlaneBothWays) {
  const std::u32string text = U"aΩЖ水\U0001F327";
  EXPECT_EQ(utf8Of(text), "a\xce\xa9\xd0\x96\xe6\xb0\xb4\xf0\x9f\x8c\xa7");
  EXPECT_EQ(codePointsOfUtf8(utf8Of(text)), text);
  EXPECT_EQ(utf16Of(text), u"aΩЖ水\U0001F327");
  EXPECT_EQ(utf16Of(text).size(), 6u) << "the last sign takes a pair of units";
  EXPECT_EQ(codePointsOfUtf16(utf16Of(text)), text);
  EXPECT_EQ(utf8OfUtf16(utf16OfUtf8("\xd0\x96x")), "\xd0\x96x");
}

TEST(UnicodeText, MalformedInputIsSkippedNeverReadPastItsEnd) {
  const struct {
    std::string utf8;
    std::u32string codePoints;
  } cases[] = {
      {"\x80z", U"z"},                      // a continuation byte alone
      {"\xc0\xafz", U"z"},                  // an overlong form
      {"\xed\xa0\x80z", U"z"},              // a surrogate
      {"\xf4\x90\x80\x80z", U"z"},          // beyond U+10FFFF
      {"z\xe6\xb0", U"z"},                  // cut short at the end
      {"\xe6z\xb0", U"z"},                  // broken by another sign
  };
  for (const auto& c : cases) EXPECT_EQ(codePointsOfUtf8(c.utf8), c.codePoints);
  EXPECT_EQ(codePointsOfUtf16(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}), U"ab");
  EXPECT_EQ(utf8Of(std::u32string{U'a', char32_t(0xD800), char32_t(0x110000)}), "a");
}

TEST(UnicodeText, ACutFallsBeforeASignThatWouldNotFitWhole) {
  const std::string text = "a\xE9\x9B\xA8" "b\xF0\x9F\x98\x80";  // a, a three-byte sign, b, a four-byte sign
  const std::size_t expected[] = {0, 1, 1, 1, 4, 5, 5, 5, 5, 9, 9};  // for each limit from 0
  for (std::size_t limit = 0; limit < std::size(expected); ++limit)
    EXPECT_EQ(utf8CutLength(text, limit), expected[limit]) << "limit " << limit;
  EXPECT_EQ(utf8CutLength("ab\x80\x80\x80\x80", 5), 5u) << "stray continuation bytes cut as bytes";
}

TEST(UnicodeText, ACutByUnitsKeepsWholeSignsAndCountsAPairForASignBeyondTheFirstPlane) {
  const std::string text = "a\xE9\x9B\xA8" "b\xF0\x9F\x98\x80" "c";  // a, a first-plane sign, b, a pair, c
  const std::size_t expected[] = {0, 1, 4, 5, 5, 9, 10, 10};  // bytes for each number of units from 0
  for (std::size_t units = 0; units < std::size(expected); ++units)
    EXPECT_EQ(utf8LengthOfUnits(text, units), expected[units]) << units << " units";
  EXPECT_EQ(utf8LengthOfUnits("ab\x80z", 3), 3u) << "a stray byte counts as a unit";
  EXPECT_EQ(utf8LengthOfUnits("z\xE9\x9B", 2), 2u) << "a sign cut short at the end: its bytes one unit each";
}
