#include "effect/ColorThemes.h"

#include <array>

#include "base/ProductTexts.h"

namespace {

constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

// Each: a dark background with its own faint hue, noise darker still, a
// saturated tail and a near-white head of the same hue, so that the head
// stands out brighter than its tail and both read on the background.
constexpr ColorThemeEntry kColorThemes[] = {
    // Classic: the colours' defaults (GlyphRainSettings.cpp's rows 103 to 106).
    {kClassicTheme, texts::kClassicThemeLabel.c_str(), 0,
     ThemeColors{rgb(0, 24, 0), rgb(0, 0, 0), rgb(100, 225, 117), rgb(200, 255, 217)}},
    {kAmberTheme, texts::kAmberThemeLabel.c_str(), 1,
     ThemeColors{rgb(24, 12, 0), rgb(0, 0, 0), rgb(255, 163, 26), rgb(255, 232, 176)}},
    {kIceBlueTheme, texts::kIceBlueThemeLabel.c_str(), 2,
     ThemeColors{rgb(0, 10, 28), rgb(0, 0, 0), rgb(70, 180, 255), rgb(214, 244, 255)}},
    {kCrimsonTheme, texts::kCrimsonThemeLabel.c_str(), 3,
     ThemeColors{rgb(26, 0, 4), rgb(0, 0, 0), rgb(240, 48, 64), rgb(255, 200, 200)}},
    {kVioletTheme, texts::kVioletThemeLabel.c_str(), 4,
     ThemeColors{rgb(16, 0, 28), rgb(0, 0, 0), rgb(168, 92, 255), rgb(236, 210, 255)}},
    {kWhiteOnBlackTheme, texts::kWhiteOnBlackThemeLabel.c_str(), 5,
     ThemeColors{rgb(0, 0, 0), rgb(20, 20, 20), rgb(175, 175, 175), rgb(255, 255, 255)}},
    {kCustomTheme, texts::kCustomThemeLabel.c_str(), 6, std::nullopt},
};
static_assert(isWellFormedList(kColorThemes));

constexpr std::size_t kDesignedThemeCount = [] {
  std::size_t count = 0;
  for (const ColorThemeEntry& entry : kColorThemes) count += entry.data.has_value();
  return count;
}();

// The designed themes' colours in the dialog's order.
constexpr std::array<ThemeColors, kDesignedThemeCount> kDesignedThemes = [] {
  std::array<ThemeColors, kDesignedThemeCount> designed{};
  std::size_t next = 0;
  for (int place = 0; place < static_cast<int>(std::size(kColorThemes)); ++place)
    for (const ColorThemeEntry& entry : kColorThemes)
      if (entry.place == place && entry.data) designed[next++] = *entry.data;
  return designed;
}();

}  // namespace

std::span<const ColorThemeEntry> colorThemeList() { return kColorThemes; }
const ChoiceTable kColorThemeChoices = choiceTableOf<kColorThemes>();

std::span<const ThemeColors> colorThemes() { return kDesignedThemes; }

const ThemeColors* themeColors(int theme) {
  const ColorThemeEntry* entry = findEntry(colorThemeList(), theme);
  return entry && entry->data ? &*entry->data : nullptr;
}
