// A Japanese and a German message line, stored through the program's own
// settings store, shown in the full-screen run's picture: its frame at one
// second read back from OpenGL by the picture capture driver, each sign
// beyond the message font's cells held against the picture that the
// machine's own fonts give the same sign (the platform's sign source, called
// here), resampled to its cells on the screen as OpenGL draws it. No rain
// falls, the background is black and nothing glows, so only the overlays
// light pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "effect/GlowLook.h"
#include "effect/GlyphRainEffect.h"
#include "effect/OverlayPlacement.h"
#include "effect/SignPictures.h"
#include "render/TextCells.h"
#include "settings/SettingsStore.h"
#include "shell/PictureShape.h"
#include "base/WideText.h"
#include "shell/DialogIds.h"
#include "support/CapturedPicture.h"
#include "support/ConfigDialogDriver.h"
#include "support/KeyboardInput.h"
#include "support/MachineServices.h"
#include "support/SaverProcess.h"

using namespace wine_test;

namespace {

const std::string kJapanese = "雨の日は静か";  // 6 wide signs: 12 cells
const std::string kGerman = "Grüße aus Köln";    // 14 cells

void copyLine(char* line, const std::string& text) {
  std::memset(line, 0, GlyphRainSettings::kTextCapacity);
  std::memcpy(line, text.data(), std::min<std::size_t>(text.size(), GlyphRainSettings::kTextCapacity - 1));
}

// How a sign's picture lands on its cells: sampled at each pixel's centre
// with bilinear filtering (the texels around it zero), white at the coverage
// with the coverage as alpha, added by alpha in the highlight's green.
double drawnGreen(const SignPicture& picture, int width, int height, double u, double v, double green) {
  auto at = [&](int x, int y) -> double {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0 : picture.coverage[static_cast<std::size_t>(y) * width + x];
  };
  const double x = u * width - 0.5, y = v * height - 0.5;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double c = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                   (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
  return green * c * c / 255.0;
}

struct Likeness {
  double correlation = 0;  // of drawn against expected, over the sign's cells
  double drawnInk = 0, expectedInk = 0;
};

// The two lines as the stored settings hold them, read back, and the picture of
// a full-screen run at one second: each sign beyond the font's cells against
// the machine's own picture of it, the font's letters lit.
void expectLinesShownInTheRun(const std::string& line1, const std::string& line2) {
  GlyphRainEffect stored(platformServices().effect);
  ASSERT_TRUE(stored.loadOrSaveSettings(nullptr, 0, kSettingsGroup));
  ASSERT_EQ(std::string(stored.settings.messageLine1), line1) << "read back as stored";
  ASSERT_EQ(std::string(stored.settings.messageLine2), line2);
  const double green = stored.settings.highlightRgb.green;

  const std::string out = captureFolder("message-signs");
  const std::string path = out + "\\fullscreen-1s.ppm";
  DeleteFileA(path.c_str());
  const CapturedRun run = runPictureCapture("fullscreen \"" + out + "\" 1");
  ASSERT_EQ(run.exitCode, 0u) << run.output;
  CapturedPicture picture;
  ASSERT_TRUE(readCapturedPicture(path, picture)) << path;
  const int width = picture.width, height = picture.height;
  auto greenAt = [&](int x, int yUp) { return picture.rgb[(static_cast<std::size_t>(height - 1 - yUp) * width + x) * 3 + 1]; };

  // Where the run lays the message out on this screen.
  const MessageRows message = messageRows(line1, line2, true, width, height);
  ASSERT_EQ(message.rows.size(), 2u) << "both lines fit at full size";
  const OverlayGrid grid = overlayGrid(kMessageLayout, true, width, height, message.cellScale);
  const double across = width / grid.width, up = height / grid.height;
  const int cellWidth = signCellWidth(kMessageFontLook), cellHeight = signCellHeight(kMessageFontLook);

  int compared = 0;
  float rowY = message.firstRowY;
  for (std::string_view row : message.rows) {
    double cell = grid.x(7.5f) - cellsOfText(row) / 2.0;
    const double bottom = grid.y(rowY) * up, top = (grid.y(rowY) + 1) * up;
    // Rows stand 0.8 cells apart: the band a row shares with the other is left out of the comparison.
    const double shared = (1.0 - kMessageRowStep) * up;
    const bool firstRow = rowY == message.firstRowY;
    const double from = firstRow ? bottom + shared : bottom, to = firstRow ? top : top - shared;
    for (const LineSign& sign : lineSigns(row)) {
      const double left = cell * across, right = (cell + sign.cells) * across;
      cell += sign.cells;
      if (sign.sign == U' ') continue;
      if (sign.sign < 0x80) {
        // The font's own letters still light their cells.
        int lit = 0;
        for (int y = static_cast<int>(bottom); y < static_cast<int>(top); ++y)
          for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) lit += greenAt(x, y) > 60;
        EXPECT_GT(lit, 50) << "the font's " << static_cast<char>(sign.sign);
        continue;
      }
      std::vector<SignPicture> pictures;
      platformSignPictures(kMessageFontLook, std::u32string(1, sign.sign), pictures);
      ASSERT_EQ(pictures.size(), 1u);
      ASSERT_FALSE(pictures[0].coverage.empty()) << "an installed face has U+" << std::hex << unsigned(sign.sign);
      const int pictureWidth = sign.cells * cellWidth;
      // Correlation of the drawn green against the expected, over the sign's cells.
      double sumD = 0, sumE = 0, sumDD = 0, sumEE = 0, sumDE = 0;
      int n = 0;
      for (int y = static_cast<int>(std::ceil(from)); y < static_cast<int>(to); ++y)
        for (int x = static_cast<int>(std::ceil(left)); x < static_cast<int>(right); ++x) {
          const double u = (x + 0.5 - left) / (right - left), v = (y + 0.5 - bottom) / (top - bottom);
          const double e = drawnGreen(pictures[0], pictureWidth, cellHeight, u, v, green);
          const double d = greenAt(x, y);
          sumD += d, sumE += e, sumDD += d * d, sumEE += e * e, sumDE += d * e;
          ++n;
        }
      const double covariance = sumDE - sumD * sumE / n;
      const double spread = std::sqrt((sumDD - sumD * sumD / n) * (sumEE - sumE * sumE / n));
      const double correlation = spread > 0 ? covariance / spread : 0.0;
      std::printf("[ sign U+%04X ] %d x %d pixels: correlation %.3f, ink %.0f drawn, %.0f expected\n",
                  unsigned(sign.sign), static_cast<int>(right - left), static_cast<int>(top - bottom), correlation, sumD,
                  sumE);
      EXPECT_GT(correlation, 0.99) << "U+" << std::hex << unsigned(sign.sign);
      EXPECT_NEAR(sumD, sumE, 0.02 * sumE) << "U+" << std::hex << unsigned(sign.sign);
      ++compared;
    }
    rowY -= kMessageRowStep;
  }
  EXPECT_EQ(compared, 9) << "six Japanese signs, ü, ß and ö";
  std::printf("[ picture ] %s\n", path.c_str());  // kept, to be looked at
}

// Stores, through the settings store, a picture with nothing but the message:
// no rain, noise, lines or glow on black; the lines too where they are given
// (an empty one keeps its default).
void storeAQuietPicture(const std::string& line1 = {}, const std::string& line2 = {}) {
  GlyphRainEffect store(platformServices().effect);
  ASSERT_TRUE(store.loadOrSaveSettings(nullptr, 0, kSettingsGroup));
  store.pictureShape = kKeepProportions;
  store.settings.density = 0;
  store.settings.backgroundNoise = 0;
  store.settings.backgroundLines = 0;
  store.settings.backgroundColor = 0;
  store.settings.glow = kGlowOff;
  if (!line1.empty()) copyLine(store.settings.messageLine1, line1);
  if (!line2.empty()) copyLine(store.settings.messageLine2, line2);
  ASSERT_TRUE(store.loadOrSaveSettings(nullptr, 1, kSettingsGroup));
}

}  // namespace

class MessageSigns : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

TEST_F(MessageSigns, AJapaneseAndAGermanLineStoredByTheStoreShowTheirSignsInTheRun) {
  // Stored as the dialog stores them: through the settings store.
  storeAQuietPicture(kJapanese, kGerman);
  expectLinesShownInTheRun(kJapanese, kGerman);
  // The message font shows capitals: ü and ö as Ü and Ö.
  for (const auto& [small, capital] : {std::pair{U'\u00FC', U'\u00DC'}, {U'\u00F6', U'\u00D6'}}) {
    std::vector<SignPicture> pictures;
    platformSignPictures(kMessageFontLook, {small, capital}, pictures);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_FALSE(pictures[0].coverage.empty());
    EXPECT_EQ(pictures[0].coverage, pictures[1].coverage) << "U+" << std::hex << unsigned(small);
    platformSignPictures(kOverlayFontLook, {small, capital}, pictures);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0].coverage, pictures[1].coverage) << "the overlay font keeps small letters";
  }
}

// The same lines typed from the keyboard into the real dialog (the system's
// character input, sign by sign) and kept by its OK: stored exactly and shown
// in the run's picture.
TEST_F(MessageSigns, AJapaneseAndAGermanLineTypedInTheDialogShowTheirSignsInTheRun) {
  storeAQuietPicture();
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    HWND glyph = dialog.glyphPage();
    for (const auto& [id, line] : {std::pair{IDC_MESSAGE_LINE_1, kJapanese}, {IDC_MESSAGE_LINE_2, kGerman}}) {
      HWND box = GetDlgItem(glyph, id);
      SendMessageW(dialog.dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
      ASSERT_TRUE(waitForFocus(glyph, box, 5000));
      SendMessageW(box, EM_SETSEL, 0, -1);  // typing replaces the default line
      ASSERT_TRUE(typeCharacters(wideOf(line)));
      const DWORD start = GetTickCount();
      while (utf8OfWide(wideItemTextOf(glyph, id)) != line && GetTickCount() - start < 5000) Sleep(20);
      ASSERT_EQ(utf8OfWide(wideItemTextOf(glyph, id)), line);
    }
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  expectLinesShownInTheRun(kJapanese, kGerman);
}

// What drawing the further signs costs when a text changes (reported, not
// asserted): the nine of the two lines, and a hundred distinct ideographs.
TEST_F(MessageSigns, DrawingTheSignsOfANewTextIsReported) {
  std::u32string ideographs;
  for (char32_t sign = 0x6C34; ideographs.size() < 100; sign += 7) ideographs.push_back(sign);
  for (const auto& [what, signs] : {std::pair{"the two lines' nine signs", std::u32string(U"\u96E8\u306E\u65E5\u306F\u9759\u304B\u00FC\u00DF\u00F6")},
                                    {"a hundred ideographs", ideographs}}) {
    std::vector<double> times;
    std::size_t drawn = 0;
    for (int round = 0; round < 5; ++round) {
      LARGE_INTEGER frequency, start, end;
      QueryPerformanceFrequency(&frequency);
      QueryPerformanceCounter(&start);
      std::vector<SignPicture> pictures;
      platformSignPictures(kMessageFontLook, signs, pictures);
      QueryPerformanceCounter(&end);
      times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart));
      drawn = 0;
      for (const SignPicture& p : pictures) drawn += !p.coverage.empty();
    }
    const double first = times[0];
    std::sort(times.begin(), times.end());
    std::printf("[ cost ] %s: %zu of %zu drawn; %.1f ms the first time, median %.1f ms of 5\n", what, drawn,
                signs.size(), first, times[2]);
    EXPECT_EQ(drawn, signs.size());
  }
}
