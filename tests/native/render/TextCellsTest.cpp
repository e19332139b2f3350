// How many cells each sign of an overlay line takes, and where its bytes stand.
#include <gtest/gtest.h>

#include <string>

#include "base/UnicodeText.h"
#include "render/TextCells.h"

TEST(TextCells, WideSignsOfEastAsianScriptsTakeTwoCellsEveryOtherSignOne) {
  // Several cases stand at the edges of ranges: U+D7A3 is wide and U+D7A4 is not, and U+3000 is
  // wide while U+303F is not. Full-width Ａ takes two cells, half-width ｱ one.
  const struct {
    char32_t sign;
    int cells;
  } cases[] = {
      {U'A', 1},     {U' ', 1},     {U'~', 1},     {U'\u00FC', 1} /* ü */, {U'\u00DF', 1} /* ß */,
      {U'\u0416', 1} /* Ж */,       {U'\u05D0', 1} /* א */,       {U'\u1100', 2} /* hangul initial */,
      {U'\u3000', 2} /* ideographic space */, {U'\u3042', 2} /* あ */, {U'\u30AB', 2} /* カ */,
      {U'\u4E00', 2}, {U'\u96E8', 2} /* 雨 */, {U'\u9FFF', 2},       {U'\uAC00', 2} /* 가 */,
      {U'\uD7A3', 2}, {U'\uD7A4', 1}, {U'\uFF01', 2} /* ！ */,      {U'\uFF21', 2} /* Ａ */,
      {U'\uFF71', 1} /* half-width ｱ */, {U'\U0001F600', 2} /* 😀 */, {U'\U00020000', 2},
      {U'\U0002FFFD', 2}, {U'\U0010FFFD', 1}, {U'\u303F', 1},        {U'\u2E7F', 1},
  };
  // The cast makes the stream print the code as a number, in hex.
  for (const auto& c : cases) EXPECT_EQ(cellsOfSign(c.sign), c.cells) << "U+" << std::hex << unsigned(c.sign);
}

TEST(TextCells, EachSignKnowsItsBytesAndAMalformedByteIsOneBlankCell) {
  const std::string text = "G\xC3\xBC\xFF\xE9\x9B\xA8!";  // G, ü, a stray byte, 雨, !
  const std::vector<LineSign> signs = lineSigns(text);
  ASSERT_EQ(signs.size(), 5u);
  // Each at is the previous at plus its bytes: 0, 1, 3, 4, 7, and the last sign ends at 8, the
  // length of the text.
  const struct {
    char32_t sign;
    std::size_t at, bytes;
    int cells;
  } expected[] = {{U'G', 0, 1, 1}, {U'\u00FC', 1, 2, 1}, {kNoSign, 3, 1, 1}, {U'\u96E8', 4, 3, 2}, {U'!', 7, 1, 1}};
  for (std::size_t i = 0; i < signs.size(); ++i) {
    EXPECT_EQ(signs[i].sign, expected[i].sign) << i;
    EXPECT_EQ(signs[i].at, expected[i].at) << i;
    EXPECT_EQ(signs[i].bytes, expected[i].bytes) << i;
    EXPECT_EQ(signs[i].cells, expected[i].cells) << i;
  }
  // 1 + 1 + 1 + 2 + 1 cells, the stray byte included, although the text has 8 bytes.
  EXPECT_EQ(cellsOfText(text), 6u);
  EXPECT_EQ(cellsOfText(""), 0u);
  EXPECT_EQ(cellsOfText("TAKE A BREAK"), 12u);
  // A line may break between two 雨, but not between ü and a following 雨. The pairs are handed over
  // directly and need not be neighbours in the text.
  EXPECT_TRUE(wrapsBetween(signs[3], signs[3]));
  EXPECT_FALSE(wrapsBetween(signs[1], signs[3]));
}

TEST(TextCells, ACutSequenceAtTheEndIsBlankCellsNeverReadPast) {
  const std::string text = "\xE9\x9B";  // the first two bytes of 雨
  const std::vector<LineSign> signs = lineSigns(text);
  // 0xE9 announces three bytes and only two are there, so each of the two becomes a blank sign of
  // its own.
  ASSERT_EQ(signs.size(), 2u);
  for (const LineSign& sign : signs) EXPECT_EQ(sign.sign, kNoSign);
  // The preset x shows whether a failed read writes to its output. Position 5 lies beyond the two
  // bytes and must also give 0.
  char32_t untouched = U'x';
  EXPECT_EQ(utf8SequenceAt(text, 0, untouched), 0u);
  EXPECT_EQ(untouched, U'x');
  EXPECT_EQ(utf8SequenceAt(text, 5, untouched), 0u);
}
