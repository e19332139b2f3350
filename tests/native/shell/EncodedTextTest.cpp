/*
 * Checks that text packed four bytes to five characters comes back unchanged, for single groups
 * and for whole strings, and that a decoded text is kept.
 */
#include "shell/EncodedText.h"

#include <gtest/gtest.h>

TEST(EncodedText, GroupRoundTripsAndByteOrder) {
  char five[5];
  packGroup(0x00636261u, five);  // "abc" and a zero byte
  EXPECT_EQ(unpackGroup(five), 0x00636261u);
  for (std::uint32_t value : {0u, 1u, 84u, 85u, 0xFFFFFFFFu, 0x80000000u, 0x12345678u}) {
    packGroup(value, five);
    EXPECT_EQ(unpackGroup(five), value);
    for (char c : five) EXPECT_TRUE(c >= kDigitOffset && c < kDigitOffset + 85);
  }
}

TEST(EncodedText, DecodesCompileTimePackedTextsOnce) {
  constexpr auto packed = packText("Software\\Glyph Rain");
  // Whole groups of five characters and one closing zero byte leave a remainder of 1.
  static_assert(sizeof(packed.packed) % 5 == 1);
  EncodedText text(packed);
  EXPECT_FALSE(text.isDecoded());
  const char* first = text.text();
  EXPECT_STREQ(first, "Software\\Glyph Rain");
  EXPECT_EQ(text.text(), first);  // cached, not decoded again
}

TEST(EncodedText, EmptyAndZeroGroups) {
  EXPECT_STREQ(EncodedText("").text(), "");
  EXPECT_STREQ(plainText(packText("")).c_str(), "");
  // Two groups of five and the closing zero; the second group must not show up in the result.
  char zeros[11];
  packGroup(0, zeros);
  packGroup(0x00636261u, zeros + 5);
  zeros[10] = 0;
  EXPECT_STREQ(EncodedText(zeros).text(), "");  // the zero group ends the text
  EXPECT_STREQ(plainText(packText("abcd")).c_str(), "abcd");
}
