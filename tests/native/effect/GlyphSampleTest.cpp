// The dialog's sample of the chosen look: the chosen set's signs over the
// background, the tail in the base colour and the head in the highlight.
#include "effect/GlyphSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "effect/ColorThemes.h"

namespace {

constexpr int kWidth = 220, kHeight = 38;

std::uint32_t asDib(std::uint32_t packed) {  // 0x00BBGGRR to 0x00RRGGBB
  return (packed & 0xFF) << 16 | (packed & 0xFF00) | (packed >> 16 & 0xFF);
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
  return most;
}

// How close the sample's nearest pixel comes to the colour, in its worst channel.
int nearest(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
  int best = 255;
  for (std::uint32_t p : pixels) best = std::min(best, channelDistance(p, colour));
  return best;
}

GlyphRainSettings withTheme(int theme) {
  GlyphRainSettings settings;
  const ThemeColors* colours = themeColors(theme);
  settings.backgroundColor = colours->background;
  settings.baseColor = colours->base;
  settings.highlightColor = colours->highlight;
  return settings;
}

// A 24-bit bitmap of `width` x `height` pixels all of one colour (r, g, b), in the temporary folder.
std::string solidBitmap(const char* name, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + static_cast<std::uint32_t>(rowBytes * height);
  std::string bytes(54, '\0');
  auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1, bytes[28] = 24;
  for (int y = 0; y < height; ++y) {
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    for (int x = 0; x < width; ++x) row[3 * x] = static_cast<char>(b), row[3 * x + 1] = static_cast<char>(g), row[3 * x + 2] = static_cast<char>(r);
    bytes += row;
  }
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

TEST(GlyphSample, ShowsTheSignsInTheChosenColoursOverTheBackground) {
  for (int theme = 0; theme < kCustomTheme; ++theme) {
    SCOPED_TRACE(theme);
    const GlyphRainSettings settings = withTheme(theme);
    GlyphSample sample;
    const std::vector<std::uint32_t> pixels = sample.draw(settings, kWidth, kHeight);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_EQ(pixels.front(), asDib(settings.backgroundColor)) << "the corner is background";
    EXPECT_LE(nearest(pixels, asDib(settings.highlightColor)), 12) << "the head";
    EXPECT_LE(nearest(pixels, asDib(settings.baseColor)), 12) << "the brightest of the tail";
    // The head's half is brighter than the tail's start.
    auto brightest = [&](int fromX, int toX) {
      int most = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = fromX; x < toX; ++x) {
          const std::uint32_t p = pixels[y * kWidth + x];
          most = std::max(most, int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF));
        }
      return most;
    };
    EXPECT_GT(brightest(kWidth - 40, kWidth), brightest(0, 40));
  }
}

TEST(GlyphSample, FollowsTheSetAndThePictureAndStaysTheSameOtherwise) {
  GlyphRainSettings settings;
  GlyphSample sample;
  const std::vector<std::uint32_t> rain1 = sample.draw(settings, kWidth, kHeight);
  EXPECT_EQ(sample.draw(settings, kWidth, kHeight), rain1) << "the same signs every time";
  settings.characterSet = kBinary;
  const std::vector<std::uint32_t> binary = sample.draw(settings, kWidth, kHeight);
  EXPECT_NE(binary, rain1);
  settings.characterSet = kInvaders;
  EXPECT_NE(sample.draw(settings, kWidth, kHeight), binary);
  // A picture that cannot be read shows what a run would: Rain1.
  settings.characterSet = kOwnPicture;
  std::snprintf(settings.picturePath, sizeof settings.picturePath, "%s", "/nonexistent/signs.png");
  EXPECT_EQ(sample.draw(settings, kWidth, kHeight), rain1);
  EXPECT_TRUE(sample.draw(settings, 0, kHeight).empty());
  // So does the installed font's set where no font can be drawn (natively there is no font system).
  settings.characterSet = kInvaders;
  (void)sample.draw(settings, kWidth, kHeight);
  settings.characterSet = kInstalledFont;
  EXPECT_EQ(sample.draw(settings, kWidth, kHeight), rain1);
}

TEST(GlyphSampleNote, SaysWhichSignsOtherFacesDrewAndWhichNoneHas) {
  FontSignsSources sources;
  EXPECT_EQ(fontSourceNote("Arial", sources, true), "Signs of Arial.");
  sources.fromOtherFaces = U"雨\U0001F600";
  sources.otherFacesUtf8 = {"M PLUS 1", "Symbola"};
  sources.inNoFace = U"\U0010FFFD";
  EXPECT_EQ(fontSourceNote("Arial", sources, true),
            "Signs of Arial. 雨\xF0\x9F\x98\x80 from M PLUS 1, Symbola. No face has \xF4\x8F\xBF\xBD.");
  EXPECT_EQ(fontSourceNote("Arial", {{}, {}, U"\U0010FFFD"}, false),
            "No installed face has any of these signs: the rain shows Rain1.");
}

TEST(GlyphSample, APictureKeepsItsOwnColoursWhenAskedWithTheRainsBrightness) {
  // Cyan signs on black: tinted by a theme they take its hues; kept, every
  // pixel is as green as it is blue, and the head is brighter than the tail.
  GlyphRainSettings settings = withTheme(kClassicTheme);
  settings.backgroundColor = 0;
  settings.characterSet = kOwnPicture;
  const std::string path = solidBitmap("glyph-sample-cyan.bmp", 32, 12, 0, 255, 255);
  std::snprintf(settings.picturePath, sizeof settings.picturePath, "%s", path.c_str());
  GlyphSample sample;
  const auto greenOverBlue = [](const std::vector<std::uint32_t>& pixels) {
    int most = 0;
    for (const std::uint32_t p : pixels) most = std::max(most, std::abs(int(p >> 8 & 0xFF) - int(p & 0xFF)));
    return most;
  };
  const auto brightestBlue = [](const std::vector<std::uint32_t>& pixels, int fromX, int toX) {
    int most = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = fromX; x < toX; ++x) most = std::max(most, int(pixels[y * kWidth + x] & 0xFF));
    return most;
  };
  const std::vector<std::uint32_t> tinted = sample.draw(settings, kWidth, kHeight);
  settings.keepPictureColours = 1;
  const std::vector<std::uint32_t> kept = sample.draw(settings, kWidth, kHeight);
  EXPECT_GT(greenOverBlue(tinted), 40) << "Classic's colours tint the signs";
  EXPECT_LE(greenOverBlue(kept), 1) << "the picture's own cyan";
  EXPECT_GT(brightestBlue(kept, 0, kWidth), 150);
  EXPECT_GT(brightestBlue(kept, kWidth - 40, kWidth), brightestBlue(kept, 0, 40)) << "the rain's brightness";
  // Another set ignores the choice.
  settings.characterSet = kRain1;
  const std::vector<std::uint32_t> rain1Kept = sample.draw(settings, kWidth, kHeight);
  settings.keepPictureColours = 0;
  EXPECT_EQ(sample.draw(settings, kWidth, kHeight), rain1Kept);
  std::remove(path.c_str());
}
