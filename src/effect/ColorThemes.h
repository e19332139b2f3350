// The colour themes of the glyph options page's "Theme" list: each designed
// theme gives all four colours at once, and "Custom" stands for colours chosen
// one by one. The stored colorTheme is the number of an entry of
// colorThemeList(); the colours stay stored one by one, and are what a run uses.
#pragma once
#include <cstdint>
#include <optional>

#include "shell/ChoiceTable.h"

// Four colours as the settings keep them, 0x00BBGGRR.
struct ThemeColors {
  std::uint32_t background;
  std::uint32_t noise;
  std::uint32_t base;       // the glyphs behind each head (the tail)
  std::uint32_t highlight;  // the head glyphs and the texts
};

enum ColorTheme : int {
  kClassicTheme = 0,  // the four colours' own defaults
  kAmberTheme = 1,
  kIceBlueTheme = 2,
  kCrimsonTheme = 3,
  kVioletTheme = 4,
  kWhiteOnBlackTheme = 5,
  kCustomTheme = 6,   // no theme: colours chosen one by one
};

using ColorThemeEntry = ListEntry<std::optional<ThemeColors>>;  // no colours: "Custom"

std::span<const ColorThemeEntry> colorThemeList();
extern const ChoiceTable kColorThemeChoices;

// The designed themes' colours, in the dialog's order ("Custom" left out).
std::span<const ThemeColors> colorThemes();

// The colours of `theme`; null for kCustomTheme and for a number the list
// does not have (the colours then stay as they are).
const ThemeColors* themeColors(int theme);
