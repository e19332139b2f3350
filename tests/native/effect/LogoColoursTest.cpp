/*
 * Checks how recolourLogo changes a logo's texels in place when it is given a head and a tail
 * colour. Each test fills a tiny one-row texture, recolours it and reads the bytes back. The
 * Classic theme is the reference: its own colours must change nothing, and the other themes are
 * judged by where Classic's head and tail end up.
 */
#include "effect/LogoColours.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "effect/ColorThemes.h"

namespace {

using Rgb = std::array<int, 3>;

// Red sits in the lowest byte: 0x0075E164 gives {100, 225, 117}.
Rgb rgbOf(std::uint32_t packed) { return {int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF)}; }

// A logo of the given texels (RGBA, alpha 200) in one row.
void fillLogo(Texture& logo, const std::vector<Rgb>& texels) {
  EXPECT_EQ(logo.allocatePixels(static_cast<std::int32_t>(texels.size()), 1, 4), kResultOk);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    std::uint8_t* p = logo.pixels() + 4 * i;
    for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(texels[i][k]);
    p[3] = 200;
  }
}

// Steps four bytes per texel, so it fits only logos made by fillLogo; the three-channel test below
// indexes the bytes itself.
Rgb texel(const Texture& logo, int i) {
  const std::uint8_t* p = logo.pixels() + 4 * i;
  return {p[0], p[1], p[2]};
}

void expectNear(const Rgb& got, const Rgb& want, int tolerance, const char* what) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tolerance) << what << " channel " << k;
}

}  // namespace

TEST(LogoColours, ClassicColoursLeaveEveryTexelAsDrawn) {
  const ThemeColors& classic = colorThemes()[kClassicTheme];
  // Includes colours that are no shade of the theme, such as white and {13, 200, 7}; with a
  // tolerance of 0, even a rounding error of one would fail.
  const std::vector<Rgb> texels = {{215, 255, 225}, {90, 220, 115}, {8, 70, 24}, {255, 255, 255}, {0, 0, 0}, {13, 200, 7}};
  Texture logo;
  fillLogo(logo, texels);
  recolourLogo(logo, classic.highlight, classic.base);
  for (std::size_t i = 0; i < texels.size(); ++i) expectNear(texel(logo, int(i)), texels[i], 0, "classic");
}

// The Classic head and tail colours become the theme's own, a mix of them the
// same mix of the theme's, and the alpha stays.
TEST(LogoColours, EveryThemeTakesTheClassicHeadAndTailToItsOwn) {
  const ThemeColors& classic = colorThemes()[kClassicTheme];
  const Rgb head = rgbOf(classic.highlight), tail = rgbOf(classic.base);
  Rgb halfTail{};
  // The division drops the remainder, 225 giving 112, and so does the expected half below, hence
  // the wider tolerance of 2 there.
  for (int k = 0; k < 3; ++k) halfTail[k] = tail[k] / 2;
  // The numbers index the theme table, so the themes from Amber up to Custom must stay
  // consecutive; Custom itself is left out.
  for (int theme = kAmberTheme; theme < kCustomTheme; ++theme) {
    const ThemeColors& colours = colorThemes()[theme];
    Texture logo;
    fillLogo(logo, {head, tail, halfTail});
    recolourLogo(logo, colours.highlight, colours.base);
    const Rgb themeTail = rgbOf(colours.base);
    expectNear(texel(logo, 0), rgbOf(colours.highlight), 1, "head");
    expectNear(texel(logo, 1), themeTail, 1, "tail");
    expectNear(texel(logo, 2), {themeTail[0] / 2, themeTail[1] / 2, themeTail[2] / 2}, 2, "half the tail");
    EXPECT_EQ(logo.pixels()[3], 200) << "theme " << theme;
  }
}

// The shipped logo's colours (pale mint to green) turn amber in Amber: red
// leads, blue trails, as in the theme's own colours.
TEST(LogoColours, TheLogosGreensFollowTheThemesHue) {
  const ThemeColors& amber = colorThemes()[kAmberTheme];
  Texture logo;
  fillLogo(logo, {{215, 255, 225}, {90, 220, 115}, {8, 70, 24}});
  recolourLogo(logo, amber.highlight, amber.base);
  for (int i = 0; i < 3; ++i) {
    const Rgb c = texel(logo, i);
    // Red and green may tie, as when both reach 255, but blue must stay strictly below.
    EXPECT_GE(c[0], c[1]) << i;
    EXPECT_GT(c[1], c[2]) << i;
  }
}

TEST(LogoColours, ARgbLogoAndAnEmptyOneAreHandled) {
  Texture empty;
  recolourLogo(empty, 0xFFFFFF, 0xAFAFAF);
  EXPECT_FALSE(empty.hasPixels());
  Texture rgb;
  // Two texels of three bytes. Only the first is written below; the last check relies on the
  // second being black as allocated.
  ASSERT_EQ(rgb.allocatePixels(2, 1, 3), kResultOk);
  const ThemeColors& classic = colorThemes()[kClassicTheme];
  const Rgb head = rgbOf(classic.highlight);
  for (int k = 0; k < 3; ++k) rgb.pixels()[k] = static_cast<std::uint8_t>(head[k]);
  recolourLogo(rgb, 0xFFFFFF, 0xAFAFAF);  // White on black
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rgb.pixels()[k], 255) << k;
  for (int k = 3; k < 6; ++k) EXPECT_EQ(rgb.pixels()[k], 0) << "black stays black";
}
