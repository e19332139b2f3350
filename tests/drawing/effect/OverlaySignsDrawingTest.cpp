// Overlay texts in any script, drawn: signs beyond the bitmap fonts' cells
// show exactly the pictures the sign source drew for them (FreeType from
// installed Debian fonts here), in their cells beside the font's signs; wide
// signs take two cells; a long line without spaces wraps between them; a
// sign no face has stays blank. On a 645 x 448 frame stretched, a message
// cell is 43 x 64 pixels, the sign pictures' own cell, so each texel lands
// on one pixel.
#include <cmath>
#include <cstring>
#include <string>

#include "EffectFixture.h"
#include "base/UnicodeText.h"
#include "render/TextCells.h"
#include "shell/PictureShape.h"
#include "support/FreeTypeSignPictures.h"

namespace {

void setLine(char* line, const std::string& text) {
  ASSERT_LT(text.size(), static_cast<std::size_t>(GlyphRainSettings::kTextCapacity));
  std::memset(line, 0, GlyphRainSettings::kTextCapacity);
  std::memcpy(line, text.data(), text.size());
}

SignPicture pictureOf(const BitmapFontLook& look, char32_t sign) {
  std::vector<SignPicture> pictures;
  freeTypeSignPictures(look, std::u32string(1, sign), pictures);
  return pictures.empty() ? SignPicture{sign, {}} : pictures[0];
}

// The mean of what a picture adds to black where it is drawn: white at the
// coverage, the coverage as alpha, added by alpha (a texel gives c × c / 255).
double meanOf(const std::vector<std::uint8_t>& coverage) {
  double sum = 0;
  for (std::uint8_t c : coverage) sum += c * c / 255.0;
  return coverage.empty() ? 0.0 : sum / static_cast<double>(coverage.size());
}

// Frame pixels of a rectangle in pixel units, [left, right) × [bottom, top).
struct Area {
  double left, bottom, right, top;
};

}  // namespace

class OverlaySignsDrawing : public ::testing::Test, public EffectScene {
 protected:
  static constexpr int kWidth = 645;   // 15 message cells of 43 pixels
  static constexpr int kHeight = 448;  // 7 message cells of 64 pixels
  OverlaySignsDrawing() : EffectScene(kWidth, kHeight, nullptr, freeTypeSignPictures) {}

  void SetUp() override {
    ASSERT_TRUE(frame.isValid());
    effect.pictureShape = kStretchToScreen;
    effect.settings.highlightColor = 0x00FFFFFF;  // white at full opacity: a pixel reads the coverage drawn there
    effect.settings.unpackColors();
    paintUniform(effect.messageFont, {255, 255, 255, 255});  // every cell of the font lit whole
    ASSERT_TRUE(setUpGraphics());
  }

  double meanIn(const Area& area) const {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(std::ceil(area.bottom)); y < static_cast<int>(std::floor(area.top)); ++y)
      for (int x = static_cast<int>(std::ceil(area.left)); x < static_cast<int>(std::floor(area.right)); ++x) {
        sum += frame.pixel(x, y).r;
        ++count;
      }
    return count ? sum / count : 0.0;
  }
};

TEST_F(OverlaySignsDrawing, GermanJapaneseAndKoreanLinesShowTheFacesOwnPicturesOfTheirSigns) {
  // Lines of an odd number of cells, so that, centred, each cell starts on a whole pixel.
  const std::string lines[] = {"Grüße", "Fußgänger", "雨の日です!", "Grüße 東京!", "안녕!"};
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_EQ(cellsOfText(line) % 2, 1u);
    setLine(effect.settings.messageLine1, line);
    paint();
    const int cellWidth = signCellWidth(kMessageFontLook), cellHeight = signCellHeight(kMessageFontLook);
    ASSERT_EQ(cellWidth * 15, kWidth);
    ASSERT_EQ(cellHeight * 7, kHeight);
    int cell = 7 - static_cast<int>(cellsOfText(line) / 2);  // the first cell's left edge, in cells (7.5 − n / 2)
    int furtherSigns = 0;
    for (const LineSign& sign : lineSigns(line)) {
      const int left = cell * cellWidth, bottom = static_cast<int>(3.5 * cellHeight);
      cell += sign.cells;
      if (sign.sign < 0x80) {
        // The font's own cell, lit whole by the test's font (a space too: it draws its cell).
        EXPECT_EQ(frame.pixel(left + cellWidth / 2, bottom + cellHeight / 2).r, 255) << "U+" << std::hex << unsigned(sign.sign);
        continue;
      }
      const SignPicture picture = pictureOf(kMessageFontLook, sign.sign);
      ASSERT_FALSE(picture.coverage.empty()) << "an installed face has U+" << std::hex << unsigned(sign.sign);
      ++furtherSigns;
      const int width = sign.cells * cellWidth;
      int differing = 0;
      for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < width; ++x) {
          const int drawn = frame.pixel(left + x, bottom + y).r;
          // As the fonts' texels are, white at the coverage with the coverage as alpha, added by alpha.
          const int c = picture.coverage[static_cast<std::size_t>(y) * width + x];
          const int expected = (c * c + 127) / 255;
          if (std::abs(drawn - expected) > 2) ++differing;
        }
      EXPECT_EQ(differing, 0) << "U+" << std::hex << unsigned(sign.sign) << ": texels off the face's own picture";
      EXPECT_GT(meanOf(picture.coverage), 8.0) << "a sign with ink";
    }
    EXPECT_GT(furtherSigns, 0);
  }
}

TEST_F(OverlaySignsDrawing, ASignNoInstalledFaceHasKeepsItsBlankCellBetweenItsNeighbours) {
  const char32_t unknown = U'\U0010FFFD';
  ASSERT_TRUE(pictureOf(kMessageFontLook, unknown).coverage.empty()) << "no installed face has it";
  setLine(effect.settings.messageLine1, "X" + utf8Of(std::u32string(1, unknown)) + "X");
  paint();
  // Three cells centred on 7.5: x 6 to 9, the unknown sign's cell 7 to 8, y 3.5 to 4.5.
  const Area blank{7 * 43.0, 3.5 * 64, 8 * 43.0, 4.5 * 64};
  EXPECT_EQ(meanIn(blank), 0.0);
  EXPECT_EQ(meanIn({6 * 43.0, 3.5 * 64, 7 * 43.0, 4.5 * 64}), 255.0);
  EXPECT_EQ(meanIn({8 * 43.0, 3.5 * 64, 9 * 43.0, 4.5 * 64}), 255.0);
  EXPECT_TRUE(effect.messageSigns.knows(unknown));
}

TEST_F(OverlaySignsDrawing, ALongJapaneseLineWrapsBetweenItsSignsIntoRowsThatHoldEverySign) {
  const std::string sentence = "今日は雨が降っているので家で本を読みます";  // 20 signs, no space
  const std::string line = sentence + sentence;                          // 80 cells
  setLine(effect.settings.messageLine1, line);
  paint();
  const MessageRows message = messageRows(line, "", false, kWidth, kHeight);
  ASSERT_GT(message.rows.size(), 1u) << "too long for one row of readable cells";
  EXPECT_GE(message.cellScale, kReadableMessageScale);
  std::string joined;
  for (std::string_view row : message.rows) joined += row;
  EXPECT_EQ(joined, line) << "wrapped between signs, none lost";

  const OverlayGrid grid = overlayGrid(kMessageLayout, false, kWidth, kHeight, message.cellScale);
  const double pixelsAcross = kWidth / grid.width, pixelsUp = kHeight / grid.height;
  float rowY = message.firstRowY;
  for (std::string_view row : message.rows) {
    double cell = grid.x(7.5f) - cellsOfText(row) / 2.0;
    for (const LineSign& sign : lineSigns(row)) {
      const SignPicture picture = pictureOf(kMessageFontLook, sign.sign);
      // The sign's cells, a pixel in from their edges: the mean of what is drawn there is the picture's mean.
      const Area area{cell * pixelsAcross + 1, grid.y(rowY) * pixelsUp + 1, (cell + sign.cells) * pixelsAcross - 1,
                      (grid.y(rowY) + 1) * pixelsUp - 1};
      const double expected = meanOf(picture.coverage);
      EXPECT_NEAR(meanIn(area), expected, 0.2 * expected + 2.0) << "U+" << std::hex << unsigned(sign.sign);
      cell += sign.cells;
    }
    // Nothing beyond the row's ends.
    const double rowLeft = (grid.x(7.5f) - cellsOfText(row) / 2.0) * pixelsAcross;
    EXPECT_EQ(meanIn({rowLeft - 6, grid.y(rowY) * pixelsUp, rowLeft - 1, (grid.y(rowY) + 1) * pixelsUp}), 0.0);
    rowY -= kMessageRowStep;
  }
}

namespace {
bool japaneseDateTime(LocalDateTimeText& text) {
  text.date = "2027年1月4日";
  text.time = "午後 8:52:03";
  text.minute = 52;
  return true;
}
}  // namespace

// The date and time in the locale's own signs: its kanji in the overlay
// font's cells, two each, with the ink of the face's pictures.
TEST(OverlaySignsDateTime, ADateAndTimeInJapaneseShowTheirKanji) {
  EffectScene scene(645, 448, japaneseDateTime, freeTypeSignPictures);
  ASSERT_TRUE(scene.frame.isValid());
  scene.effect.pictureShape = kStretchToScreen;
  scene.effect.showDateTime = 1;
  scene.effect.settings.highlightColor = 0x00FFFFFF;
  scene.effect.settings.unpackColors();
  ASSERT_TRUE(scene.setUpGraphics());
  scene.paint();
  LocalDateTimeText text;
  ASSERT_TRUE(japaneseDateTime(text));
  const DateTimeRows rows = dateTimeRows(text.minute);
  // On the 100 × 50 grid, right-aligned at 99: 6.45 × 8.96 pixels a cell.
  const double across = 645 / 100.0, up = 448 / 50.0;
  for (const auto& [line, rowY] : {std::pair{text.date, rows.dateY}, {text.time, rows.timeY}}) {
    double cell = 99.0 - static_cast<double>(cellsOfText(line));
    for (const LineSign& sign : lineSigns(line)) {
      if (sign.cells == 2) {
        const SignPicture picture = pictureOf(kOverlayFontLook, sign.sign);
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(std::ceil(rowY * up)); y < static_cast<int>((rowY + 1) * up); ++y)
          for (int x = static_cast<int>(std::ceil(cell * across)); x < static_cast<int>((cell + 2) * across); ++x) {
            sum += scene.frame.pixel(x, y).r;
            ++count;
          }
        const double expected = meanOf(picture.coverage);
        ASSERT_GT(expected, 8.0);
        EXPECT_NEAR(sum / count, expected, 0.3 * expected + 2.0) << line << " U+" << std::hex << unsigned(sign.sign);
      }
      cell += sign.cells;
    }
  }
}

// The message's rows are laid out once for its lines and view: a line changed
// in place, or another picture shape, is laid out again at the next frame,
// just as a scene that showed it from the start draws it.
TEST(MessageLayoutDrawing, ALineChangedInPlaceOrAnotherShapeIsLaidOutAgain) {
  const std::string longLine = "今日は雨が降っているので家で本を読みます Grüße aus Köln";
  auto framePixels = [](EffectScene& scene) {
    std::vector<int> pixels;
    for (int y = 0; y < scene.frame.height(); ++y)
      for (int x = 0; x < scene.frame.width(); ++x) pixels.push_back(scene.frame.pixel(x, y).r);
    return pixels;
  };
  auto prepared = [](EffectScene& scene, int shape) {
    scene.frame.makeCurrent();
    scene.effect.pictureShape = shape;
    paintUniform(scene.effect.messageFont, {255, 255, 255, 255});
    scene.effect.settings.highlightColor = 0x00FFFFFF;
    scene.effect.settings.unpackColors();
    return scene.setUpGraphics();
  };
  for (const int shape : {kStretchToScreen, kKeepProportions}) {
    EffectScene changed(320, 180, nullptr, freeTypeSignPictures);
    ASSERT_TRUE(changed.frame.isValid() && prepared(changed, kStretchToScreen));
    setLine(changed.effect.settings.messageLine1, "X");
    changed.paint();
    setLine(changed.effect.settings.messageLine1, longLine);
    changed.effect.pictureShape = shape;
    changed.paint();
    const std::vector<int> afterChange = framePixels(changed);

    EffectScene fresh(320, 180, nullptr, freeTypeSignPictures);
    ASSERT_TRUE(fresh.frame.isValid() && prepared(fresh, shape));
    setLine(fresh.effect.settings.messageLine1, longLine);
    fresh.paint();
    EXPECT_TRUE(afterChange == framePixels(fresh)) << "shape " << shape;
    EXPECT_GT(messageRows(longLine, "", keepsProportions(shape), 320, 180).rows.size(), 2u) << "wrapped";
  }
}
