// The real effect full screen on a wide screen (scripts/with-wine.sh with
// GLYPHRAIN_SCREEN=1920x1080x24), its frames read back from OpenGL through the
// picture capture driver. With "Keep proportions" the logo keeps the shape of
// its artwork and a long message fits the screen; with "Stretch to the
// screen" the logo stretches a third wider, as it always did; a line too long
// for the screen wraps into further rows of readable cells. No rain falls
// (density 0) and the background is black, so only the overlays light pixels.
// The suite needs a wide screen: on a 4:3 one it fails at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/PackedContainer.h"
#include "assets/Texture.h"
#include "shell/PictureShape.h"
#include "support/CapturedPicture.h"
#include "support/CapturedProcess.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {
// The green above which a pixel counts as lit: the logo's letters and the
// message, not the logo's dim halo.
constexpr int kLitGreen = 100;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool found() const { return right >= 0; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  double aspect() const { return static_cast<double>(width()) / height(); }
  void add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

// A frame the capture driver wrote, with what this test measures in it.
struct Picture : CapturedPicture {
  // The lit pixels in rows top to bottom - 1.
  Box litBox(int top, int bottom) const {
    Box box;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < width; ++x)
        if (rgb[(static_cast<size_t>(y) * width + x) * 3 + 1] > kLitGreen) box.add(x, y);
    return box;
  }
  // The message's lit pixels: below the logo (lit in the top three tenths)
  // and above the credit line (the lowest lit band), each kept apart from
  // the message by rows with nothing lit.
  Box messageBox() const {
    const Box logo = litBox(0, height * 3 / 10);
    int creditTop = height - 1;
    while (creditTop > 0 && !rowLit(creditTop)) --creditTop;
    while (creditTop > 0 && rowLit(creditTop)) --creditTop;
    return litBox(logo.found() ? logo.bottom + 1 : 0, creditTop + 1);
  }
  bool rowLit(int y) const {
    for (int x = 0; x < width; ++x)
      if (rgb[(static_cast<size_t>(y) * width + x) * 3 + 1] > kLitGreen) return true;
    return false;
  }
};

// The lit texels of the saver's own logo artwork, lit as the logo draws them over black.
Box artworkLitBox() {
  Box box;
  const std::string saver = besideTestProgram("glyphrain.scr");
  HMODULE module = LoadLibraryExA(saver.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return box;
  HRSRC found = FindResourceA(module, "LOGO", "RT_RCDATA");
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  Texture logo;
  if (bytes && succeeded(unpackInto(logo, bytes, SizeofResource(module, found))) && logo.bytesPerPixel() == 4) {
    for (int y = 0; y < logo.height(); ++y)
      for (int x = 0; x < logo.width(); ++x) {
        const std::uint8_t* p = logo.pixels() + (static_cast<size_t>(y) * logo.width() + x) * 4;
        if (p[1] * p[3] / 255 > kLitGreen) box.add(x, y);
      }
  }
  FreeLibrary(module);
  return box;
}

class WideScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    deleteSettingsKey();
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_GT(width * 3, height * 4 + height / 2)
        << "run this suite on a wide screen (GLYPHRAIN_SCREEN=1920x1080x24 scripts/with-wine.sh ...)";
  }
  void TearDown() override { deleteSettingsKey(); }

  // One second into a full-screen run with the given shape and first message line.
  Picture captureWith(int shape, const std::string& line) {
    storeSetting(numberOf(&SaverFramework::pictureShape), static_cast<DWORD>(shape));
    storeSetting(numberOf(&GlyphRainSettings::density), 0);
    storeSetting(numberOf(&GlyphRainSettings::backgroundNoise), 0);
    storeSetting(numberOf(&GlyphRainSettings::backgroundLines), 0);
    storeSetting(numberOf(&GlyphRainSettings::backgroundColor), 0);
    storeTextSetting(numberOf(&GlyphRainSettings::messageLine1), line);
    storeTextSetting(numberOf(&GlyphRainSettings::messageLine2), "");
    const std::string out = captureFolder("wide-screen");
    const std::string path = out + "\\fullscreen-1s.ppm";
    DeleteFileA(path.c_str());
    const CapturedRun run =
        runPictureCapture("fullscreen \"" + out + "\" 1");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    Picture picture;
    EXPECT_TRUE(readCapturedPicture(path, picture)) << path;
    DeleteFileA(path.c_str());
    return picture;
  }

  int width = 0;
  int height = 0;
};

const std::string kFortyCharacters = "A MESSAGE OF FORTY CHARACTERS, THIS ONE.";
const std::string kShortLine = "SHORT LINE";

TEST_F(WideScreen, TheLogoKeepsItsArtworksShapeOrStretchesAThirdWider) {
  const Picture kept = captureWith(kKeepProportions, "");
  const Picture stretched = captureWith(kStretchToScreen, "");
  ASSERT_EQ(kept.width, width);
  ASSERT_EQ(kept.height, height);
  ASSERT_EQ(stretched.width, width);
  // The logo sits four fifths up: in the top three tenths of the picture.
  const Box keptLogo = kept.litBox(0, height * 3 / 10);
  const Box stretchedLogo = stretched.litBox(0, height * 3 / 10);
  const Box artwork = artworkLitBox();
  ASSERT_TRUE(keptLogo.found() && stretchedLogo.found() && artwork.found());
  std::printf("[ logo ] artwork lit %dx%d texels (%.3f : 1); kept %dx%d (%.3f : 1), stretched %dx%d (%.3f : 1) at %dx%d\n",
              artwork.width(), artwork.height(), artwork.aspect(), keptLogo.width(), keptLogo.height(),
              keptLogo.aspect(), stretchedLogo.width(), stretchedLogo.height(), stretchedLogo.aspect(), width, height);
  // Drawn 4 : 1 from a 256 × 64 texture, the artwork's texels are square on
  // the screen: the lit letters have the artwork's own shape (the filtering
  // blurs each edge by a texel or so).
  EXPECT_NEAR(keptLogo.aspect(), artwork.aspect(), 0.05 * artwork.aspect());
  // Stretched, the logo is wider by the screen's shape against 4:3, as high.
  const double stretch = (3.0 * width) / (4.0 * height);
  EXPECT_NEAR(static_cast<double>(stretchedLogo.width()) / keptLogo.width(), stretch, 0.01 * stretch);
  EXPECT_NEAR(stretchedLogo.height(), keptLogo.height(), 2);
  // Centred across in both shapes.
  EXPECT_NEAR(keptLogo.left + keptLogo.right, width - 1, 4);
  EXPECT_NEAR(stretchedLogo.left + stretchedLogo.right, width - 1, 4);
}

TEST_F(WideScreen, AFortyCharacterMessageLiesWithinTheScreenInBothShapes) {
  for (const int shape : {kKeepProportions, kStretchToScreen}) {
    // A short line is drawn in full-size cells: the yardstick for the long one's rows.
    const Box shortLine = captureWith(shape, kShortLine).messageBox();
    const Picture picture = captureWith(shape, kFortyCharacters);
    ASSERT_EQ(picture.width, width);
    const Box message = picture.messageBox();
    ASSERT_TRUE(shortLine.found() && message.found()) << "shape " << shape;
    std::printf("[ message, shape %d ] 40 characters lit from x %d to %d, y %d to %d of %dx%d; a short line %d high\n",
                shape, message.left, message.right, message.top, message.bottom, width, height, shortLine.height());
    EXPECT_GE(message.left, width * 4 / 100) << "shape " << shape;
    EXPECT_LE(message.right, width * 96 / 100) << "shape " << shape;
    EXPECT_NEAR(message.left + message.right, width - 1, width / 50) << "shape " << shape;
    // Too long for one row of readable cells, the line wraps: at least two
    // rows, each in cells at least two thirds of full size.
    EXPECT_GE(message.height(), 2 * shortLine.height() * 2 / 3) << "shape " << shape;
  }
}
}  // namespace
