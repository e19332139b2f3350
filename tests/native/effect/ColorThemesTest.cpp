#include "effect/ColorThemes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../shell/SettingRowChecks.h"
#include "effect/GlyphRainSettings.h"

namespace {

// Relative luminance of a 0x00BBGGRR colour (sRGB, as the display shows it).
double luminance(std::uint32_t packed) {
  auto linear = [](std::uint32_t byte) {
    const double c = static_cast<double>(byte & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(packed) + 0.7152 * linear(packed >> 8) + 0.0722 * linear(packed >> 16);
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const GlyphRainSetting& themeRow() {
  static GlyphRainSettings owner;
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.target(owner).field == &owner.colorTheme) return row;
  ADD_FAILURE() << "no row for the theme";
  return glyphRainSettingsTable().front();
}

}  // namespace

TEST(ColorThemes, ClassicIsTheColoursDefaultsAndTheDefaultTheme) {
  const GlyphRainSettings defaults;
  const ThemeColors* classic = themeColors(kClassicTheme);
  ASSERT_NE(classic, nullptr);
  EXPECT_EQ(classic->background, defaults.backgroundColor);
  EXPECT_EQ(classic->noise, defaults.noiseColor);
  EXPECT_EQ(classic->base, defaults.baseColor);
  EXPECT_EQ(classic->highlight, defaults.highlightColor);
  EXPECT_EQ(defaults.colorTheme, kClassicTheme);
}

TEST(ColorThemes, TheListNamesEveryThemeThenCustom) {
  const std::vector<std::string> labels = setting_rows::labelsOf(themeRow().control);
  ASSERT_EQ(labels.size(), colorThemes().size() + 1);
  EXPECT_EQ(labels[kClassicTheme], "Classic");
  EXPECT_EQ(labels[kWhiteOnBlackTheme], "White on black");
  EXPECT_EQ(labels[kCustomTheme], "Custom");
  EXPECT_GE(colorThemes().size(), 6u) << "Classic and at least five designed schemes";
  for (int outside : {static_cast<int>(kCustomTheme), -1, 99}) EXPECT_EQ(themeColors(outside), nullptr) << outside;
}

// Every theme reads well: the head is clearly brighter than the tail, both
// stand out from the background, and the noise stays faint beside the tail.
TEST(ColorThemes, HeadsAreBrighterThanTailsAndBothReadOnTheBackground) {
  const std::vector<std::string> labels = setting_rows::labelsOf(themeRow().control);
  for (std::size_t i = 0; i < colorThemes().size(); ++i) {
    const ThemeColors& theme = colorThemes()[i];
    SCOPED_TRACE(labels[i]);
    EXPECT_GT(luminance(theme.highlight), 1.3 * luminance(theme.base));
    EXPECT_GE(contrast(theme.base, theme.background), 4.5);
    EXPECT_GE(contrast(theme.highlight, theme.background), 7.0);
    EXPECT_LT(contrast(theme.noise, theme.background), 2.0);
    // No two themes alike.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(colorThemes()[j].base, theme.base) << labels[j];
  }
}
