#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "effect/OverlayPlacement.h"
#include "effect/OverlayTiming.h"
#include "base/UnicodeText.h"
#include "render/TextCells.h"

namespace {

struct View {
  int width, height;
};
constexpr View kViews[] = {{1080, 1920}, {1920, 1080}, {1024, 768}, {2560, 1080}};

// A line of `length` characters of words five letters long.
std::string wordsOf(std::size_t length) {
  std::string line;
  while (line.size() < length) line += (line.size() % 6 == 5) ? ' ' : static_cast<char>('A' + line.size() % 26);
  if (line.back() == ' ') line.back() = 'Z';
  return line;
}

// The words of some lines, one space between each.
std::string wordsJoined(const std::vector<std::string_view>& rows) {
  std::string all;
  for (std::string_view row : rows) {
    std::size_t at = 0;
    while (at < row.size()) {
      while (at < row.size() && row[at] == ' ') ++at;
      const std::size_t end = std::min(row.find(' ', at), row.size());
      if (end > at) all += (all.empty() ? "" : " ") + std::string(row.substr(at, end - at));
      at = end;
    }
  }
  return all;
}

}  // namespace

TEST(MessageRows, LinesThatFitReadablyStayTheTwoStoredRows) {
  const std::string shortLine = "TAKE A BREAK";
  const std::string twenty = wordsOf(20);  // 13.5 / 20 of full size on a 4:3 view: still readable
  for (bool keep : {true, false}) {
    for (const auto& [line1, line2] : {std::pair{shortLine, std::string{}}, {twenty, shortLine}}) {
      const MessageRows rows = messageRows(line1, line2, keep, 1024, 768);
      ASSERT_EQ(rows.rows.size(), 2u);
      EXPECT_EQ(rows.rows[0], line1);
      EXPECT_EQ(rows.rows[1], line2);
      EXPECT_FLOAT_EQ(rows.firstRowY, 3.5f);
      EXPECT_FLOAT_EQ(rows.cellScale, messageCellScale(line1.size(), overlayGrid(kMessageLayout, keep, 1024, 768).width));
      EXPECT_FLOAT_EQ(rows.creditScale, 1.0f);
    }
  }
}

// A 55- and an 80-character line on every screen shape: wrapped at spaces,
// every word kept in order, every row within 90 % of the width, the cells no
// smaller than two thirds of full size where the room allows it, the rows
// between the credit line and the logo, the credit line's cells never larger.
TEST(MessageRows, LongLinesWrapAtSpacesIntoReadableRowsOnEveryShape) {
  const std::string line1 = wordsOf(55), line2 = wordsOf(80);
  for (bool keep : {true, false}) {
    for (const View v : kViews) {
      SCOPED_TRACE(std::to_string(v.width) + " x " + std::to_string(v.height) + (keep ? " kept" : " stretched"));
      const MessageRows rows = messageRows(line1, line2, keep, v.width, v.height);
      EXPECT_GT(rows.rows.size(), 2u);
      EXPECT_EQ(wordsJoined(rows.rows), wordsJoined({line1, line2}));
      const OverlayGrid grid = overlayGrid(kMessageLayout, keep, v.width, v.height, rows.cellScale);
      for (std::string_view row : rows.rows) {
        EXPECT_LE(static_cast<float>(row.size()), 0.9f * grid.width + 1e-3f) << row;
        EXPECT_NE(row.front(), ' ');
        EXPECT_NE(row.back(), ' ');
      }
      const float today = messageCellScale(80, overlayGrid(kMessageLayout, keep, v.width, v.height).width);
      EXPECT_GT(rows.cellScale, 2.0f * today) << "much larger than the shrunk line's cells";
      if (keep && v.height >= v.width) EXPECT_GE(rows.cellScale, kReadableMessageScale);
      if (keep) EXPECT_GE(messageRows(line2, "", keep, v.width, v.height).cellScale, kReadableMessageScale)
          << "one 80-character line";
      // Shares of the view's height: the last row's foot over the credit line's top, the first row's top under the logo.
      const float lastFoot = grid.y(rows.firstRowY - kMessageRowStep * (rows.rows.size() - 1)) / grid.height;
      const float firstTop = (grid.y(rows.firstRowY) + 1.0f) / grid.height;
      const OverlayGrid credit = overlayGrid(kCaptionLayout, keep, v.width, v.height, rows.creditScale);
      const OverlayGrid logo = overlayGrid(kLogoLayout, keep, v.width, v.height);
      EXPECT_GT(lastFoot, credit.y(3.0f) / credit.height);
      EXPECT_LT(firstTop, logo.y(kLogoRect.bottom) / logo.height);
      EXPECT_LE(rows.creditScale * kMessageLayout.width / kCaptionLayout.width, rows.cellScale + 1e-6f);
    }
  }
}

TEST(MessageRows, AWordTooLongForARowShrinksTheCellsAsBefore) {
  const std::string word(60, 'W');
  const MessageRows rows = messageRows(word, "", true, 1024, 768);
  ASSERT_EQ(rows.rows.size(), 2u) << "no space to wrap at: the stored lines as they are";
  EXPECT_FLOAT_EQ(rows.firstRowY, 3.5f);
  EXPECT_FLOAT_EQ(rows.cellScale, messageCellScale(60, 15.0f));
}

TEST(MessageRows, SpacesAloneAndRunsOfSpacesGiveNoEmptyRows) {
  const std::string spaced = "AAAA    BBBB     CCCC   DDDD    EEEE     FFFF    GGGG   HHHH    IIII     JJJJ  ";
  const MessageRows rows = messageRows(spaced, std::string(70, ' '), true, 1080, 1920);
  for (std::string_view row : rows.rows) EXPECT_FALSE(row.empty());
  EXPECT_EQ(wordsJoined(rows.rows), "AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH IIII JJJJ");
}

// Lines are measured in cells, a wide sign taking two, and a line of a script
// written without spaces wraps between any two of its wide signs.
TEST(MessageRows, WideSignsCountTwoCellsAndALineWithoutSpacesWrapsBetweenThem) {
  const std::string eight = "今日は雨が降る";  // 7 wide signs: 14 cells, one row at full size
  const MessageRows fits = messageRows(eight, "", false, 1024, 768);
  ASSERT_EQ(fits.rows.size(), 2u);
  EXPECT_FLOAT_EQ(fits.cellScale, messageCellScale(14, 15.0f));
  const MessageRows shrunk = messageRows("今日は雨が降る日", "", false, 1024, 768);  // 16 cells
  EXPECT_FLOAT_EQ(shrunk.cellScale, messageCellScale(16, 15.0f));

  const std::string sentence = "今日は雨が降っているので家で本を読みます";
  for (const View& v : kViews) {
    const std::string line = sentence + sentence;  // 40 wide signs, no space
    const MessageRows rows = messageRows(line, "", true, v.width, v.height);
    SCOPED_TRACE(testing::Message() << v.width << "x" << v.height);
    ASSERT_GT(rows.rows.size(), 1u);
    EXPECT_GE(rows.cellScale, kReadableMessageScale);
    std::string joined;
    std::size_t widest = 0;
    for (std::string_view row : rows.rows) {
      joined += row;
      widest = std::max(widest, cellsOfText(row));
      for (const LineSign& sign : lineSigns(row)) EXPECT_EQ(sign.cells, 2) << "whole signs in every row";
    }
    EXPECT_EQ(joined, line);
    EXPECT_LE(rows.cellScale, messageCellScale(widest, overlayGrid(kMessageLayout, true, v.width, v.height).width) + 1e-6f)
        << "the widest row, in cells, fits the width";
  }
}

TEST(MessageRows, MixedLinesWrapAtSpacesAndBetweenWideSignsButNeverInsideAWord) {
  const std::string line = "Grüße aus Tokyo: 今日は雨が降っているので家で本を読みます Bis bald, Straßenbahnfahrer!";
  const MessageRows rows = messageRows(line, "", true, 1024, 768);
  ASSERT_GT(rows.rows.size(), 1u);
  std::u32string words;  // every sign but the spaces, in order
  for (std::string_view row : rows.rows) {
    EXPECT_NE(row.front(), ' ');
    EXPECT_NE(row.back(), ' ');
    for (const LineSign& sign : lineSigns(row)) EXPECT_NE(sign.sign, kNoSign) << "no sign cut: " << row;
    for (char32_t c : codePointsOfUtf8(row))
      if (c != U' ') words += c;
  }
  std::u32string expected;
  for (char32_t c : codePointsOfUtf8(line))
    if (c != U' ') expected += c;
  EXPECT_EQ(words, expected);
  // Latin words stay whole: each row's first and last Latin word is one of the line's words.
  for (const std::string_view word : {"Grüße", "Tokyo:", "Straßenbahnfahrer!"}) {
    bool whole = false;
    for (std::string_view row : rows.rows) whole = whole || row.find(word) != std::string_view::npos;
    EXPECT_TRUE(whole) << word;
  }
}
