#include "base/EncodedText.h"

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
  char zeros[11];
  packGroup(0, zeros);
  packGroup(0x00636261u, zeros + 5);
  zeros[10] = 0;
  EXPECT_STREQ(EncodedText(zeros).text(), "");  // the zero group ends the text
  EXPECT_STREQ(plainText(packText("abcd")).c_str(), "abcd");
}

namespace {
// Packs bytes at run time with packGroup, four at a time, zero-padded.
std::string packAtRunTime(const std::string& plain) {
  std::string packed;
  for (std::size_t offset = 0; offset <= plain.size(); offset += 4) {
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < 4 && offset + b < plain.size(); ++b)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(plain[offset + b])) << (8 * b);
    char five[5];
    packGroup(value, five);
    packed.append(five, 5);
  }
  return packed;
}
}  // namespace

TEST(EncodedText, RoundTripsEveryLengthAndByte) {
  std::string plain;
  for (int length = 0; length <= 13; ++length) {
    const std::string packed = packAtRunTime(plain);
    EXPECT_EQ(packed.size() % 5, 0u);
    EncodedText text(packed.c_str());
    EXPECT_EQ(std::string(text.text()), plain) << "length " << length;
    plain.push_back(static_cast<char>(length % 2 ? 0xFF - length : 'a' + length));  // high bytes too
  }
}

TEST(EncodedText, CompileTimeAndRunTimePackingAgree) {
  constexpr auto packed = packText("Quillfen Graphics");  // 17 bytes: five groups
  EXPECT_EQ(std::string(packed.c_str()), packAtRunTime("Quillfen Graphics"));
  constexpr auto whole = packText("abcd");  // a whole group of text still gets its zero group
  EXPECT_EQ(sizeof(whole.packed), 11u);
  EXPECT_EQ(std::string(whole.c_str() + 5), std::string(5, kDigitOffset));
}

TEST(EncodedText, AnIncompleteLastGroupIsIgnored) {
  const std::string packed = packAtRunTime("abcdefg").substr(0, 7);  // one group and two stray characters
  EXPECT_STREQ(EncodedText(packed.c_str()).text(), "abcd");
  EXPECT_STREQ(EncodedText(nullptr).text(), "");
}

TEST(EncodedText, CharactersOutsideTheDigitsWrapWithoutHarm) {
  // Not produced by packGroup, but a damaged text must still decode to something bounded.
  EXPECT_EQ(unpackGroup("!!!!!"), static_cast<std::uint32_t>(-7 * (85u * 85u * 85u * 85u + 85u * 85u * 85u + 85u * 85u + 85u + 1u)));
  EncodedText damaged("~~~~~~~~~~");
  EXPECT_LE(std::char_traits<char>::length(damaged.text()), 8u);
}

TEST(EncodedText, UserTextsDecodeToTheirEnglishBehindTheKeyOfTheirName) {
  constexpr auto text = userText("kPlanted", "Hello, rain");
  EXPECT_EQ(text.packed[0], kTextKeyMark);
  EXPECT_EQ(unpackGroup(text.packed + 1), textKey("kPlanted"));
  EXPECT_EQ(plainText(text), "Hello, rain");
  EXPECT_EQ(plainText(text.c_str()), "Hello, rain");  // as the lists' tables hold it
  EXPECT_STREQ(EncodedText(text).text(), "Hello, rain");
  EXPECT_EQ(std::string(text.c_str() + kTextKeyChars), packText("Hello, rain").c_str());
}

TEST(EncodedText, TextKeysAreFnv1aOfTheName) {
  // The published 32-bit FNV-1a test vectors.
  EXPECT_EQ(textKey(""), 0x811C9DC5u);
  EXPECT_EQ(textKey("a"), 0xE40C292Cu);
  EXPECT_EQ(textKey("foobar"), 0xBF9CF968u);
}
