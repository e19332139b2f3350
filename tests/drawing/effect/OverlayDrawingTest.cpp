#include <cstring>

#include "EffectFixture.h"
#include "base/OpenGL.h"

namespace {
// Table position of a character in the fonts' cell order (printable codes from 32 on).
int cellOf(char c) { return c - 32; }

void setLine(char* line, const char* text) { std::strncpy(line, text, GlyphRainSettings::kTextCapacity - 1); }

bool isLit(const OffscreenContext::Pixel& p) { return p.r + p.g + p.b > 30; }

// The date and time source of the case under test, read through the effect's one source.
LocalDateTimeSource caseDateTime = nullptr;
bool dateTimeOfTheCase(LocalDateTimeText& text) { return caseDateTime && caseDateTime(text); }
}  // namespace

class OverlayDrawing : public EffectDrawing {
 protected:
  OverlayDrawing() : EffectDrawing(dateTimeOfTheCase) { caseDateTime = nullptr; }

  void SetUp() override {
    EffectDrawing::SetUp();
    effect.settings.highlightColor = 0x00FFFFFF;  // white, so opacity reads back as grey
    effect.settings.unpackColors();
  }
};

// Line 1 ("XXXX") sits centred at (7.5, 3.5) on a 15 × 7 grid: x 5.5 to 9.5,
// y 3.5 to 4.5, which is pixels 59 to 101 across and 60 to 77 up this frame;
// its second character's middle is at pixel (75, 68).
TEST_F(OverlayDrawing, MessageFadesToHalfAtSevenSecondsAndIsGoneAfterEight) {
  paintSingleCell(effect.messageFont, cellOf('X'));
  setLine(effect.settings.messageLine1, "XXXX");
  effect.introClock.start();
  struct Case {
    double at;
    int grey;
  };
  double now = 0.0;
  for (const Case c : {Case{0.0, 255}, Case{7.0, 128}, Case{8.01, 0}}) {
    clock.advanceSeconds(c.at - now);
    now = c.at;
    paint();
    EXPECT_NEAR(frame.pixel(75, 68).r, c.grey, 3) << "at " << c.at << " s";
  }
}

TEST_F(OverlayDrawing, MessageLinesAreLiteralTextPercentSignsIncluded) {
  paintSingleCell(effect.messageFont, cellOf('%'));
  setLine(effect.settings.messageLine1, "%%");
  paint();
  // Two percent cells centred at 7.5 span x 6.5 to 8.5: pixels 69 to 91. Formatted,
  // "%%" would have become one cell, 75 to 85.
  EXPECT_TRUE(isLit(frame.pixel(71, 68)));
  EXPECT_TRUE(isLit(frame.pixel(89, 68)));
  EXPECT_FALSE(isLit(frame.pixel(66, 68)));
}

TEST_F(OverlayDrawing, SecondLineAndCaptionSitBelowTheFirst) {
  paintSingleCell(effect.messageFont, cellOf('X'));
  setLine(effect.settings.messageLine2, "X");
  paint();
  // Line 2: x 7 to 8, y 2.7 to 3.7 of 15 × 7: pixels 75 to 85, 46 to 63.
  EXPECT_TRUE(isLit(frame.pixel(80, 52)));
  EXPECT_FALSE(isLit(frame.pixel(80, 68))) << "an empty first line draws nothing";
}

TEST_F(OverlayDrawing, LogoFillsItsFixedRectangleWhateverItsSize) {
  paintUniform(effect.logo, {255, 255, 255, 255});  // 4 × 4, not the shipped 256 × 64
  paint();
  // (29.76, 45.44) to (50.24, 50.56) on 80 × 60: pixels 59.5 to 100.5 across, 90.9 to 101.1 up.
  for (const auto& [x, y] : {std::pair{61, 92}, {99, 92}, {80, 100}, {61, 100}})
    EXPECT_EQ(frame.pixel(x, y).r, 255) << x << "," << y;
  for (const auto& [x, y] : {std::pair{57, 96}, {103, 96}, {80, 89}, {80, 103}})
    EXPECT_EQ(frame.pixel(x, y).r, 0) << x << "," << y;
}

TEST_F(OverlayDrawing, LogoShowsOncePerProcessFadingAfterFiveSeconds) {
  paintUniform(effect.logo, {255, 255, 255, 255});
  paint();  // the first logo starts the process's logo clock
  clock.advanceSeconds(5.75);
  paint();
  EXPECT_NEAR(frame.pixel(80, 96).r, 128, 2);
  clock.advanceSeconds(1.0);
  paint();
  EXPECT_EQ(frame.pixel(80, 96).r, 0);
  effect.introClock.start();  // a new scene does not bring it back
  paint();
  EXPECT_EQ(frame.pixel(80, 96).r, 0);
}

namespace {
bool fixedDateTime(LocalDateTimeText& text, int minute) {
  text.date = "D";
  text.time = "TT";
  text.minute = minute;
  return true;
}
bool at1259(LocalDateTimeText& text) { return fixedDateTime(text, 59); }
bool at1300(LocalDateTimeText& text) { return fixedDateTime(text, 0); }
bool failingLocale(LocalDateTimeText&) { return false; }
}  // namespace

// On the 100 × 50 grid, right-aligned at 99: the date "D" covers x 98 to 99, the
// time "TT" x 97 to 99; the rows are y 48 to 49 (upper) and 47 to 48 (lower).
// At 1.6 pixels a unit: x 156.8 to 158.4 (date), 155.2 to 158.4 (time); rows 115.2
// to 117.6 (upper) and 112.8 to 115.2 (lower).
TEST_F(OverlayDrawing, DateAndTimeTradeRowsEveryMinute) {
  paintUniform(effect.overlayFont, {255, 255, 255, 255});
  effect.showDateTime = 1;
  struct Case {
    LocalDateTimeSource source;
    bool timeOnTop;
  };
  for (const Case c : {Case{at1259, true}, Case{at1300, false}}) {
    caseDateTime = c.source;
    paint();
    // Pixel column 155 lies only under the two-character time text.
    EXPECT_EQ(isLit(frame.pixel(155, 116)), c.timeOnTop);
    EXPECT_EQ(isLit(frame.pixel(155, 114)), !c.timeOnTop);
    EXPECT_TRUE(isLit(frame.pixel(157, 116)));
    EXPECT_TRUE(isLit(frame.pixel(157, 114)));
  }
  caseDateTime = failingLocale;
  paint();
  EXPECT_FALSE(isLit(frame.pixel(157, 116))) << "nothing when the locale cannot format";
}

TEST_F(OverlayDrawing, FrameRateShowsZeroUntilASecondHasPassed) {
  paintSingleCell(effect.overlayFont, cellOf('0'));
  effect.showFrameRate = 1;
  paint();
  // "Frames per second: 0": the label's last cell is the rate, at x 20 to 21 of 100
  // (pixels 32 to 33.6), y 48 to 49 (pixels 115 to 117).
  const int labelLength = static_cast<int>(std::strlen("Frames per second: 0"));
  const int rateX = static_cast<int>((1.0 + labelLength - 0.5) * kWidth / 100.0);
  EXPECT_TRUE(isLit(frame.pixel(rateX, 116)));
  clock.advanceSeconds(1.5);
  paint();  // two frames in the first 1.5 s: "2" replaces "0"
  EXPECT_FALSE(isLit(frame.pixel(rateX, 116)));
}
