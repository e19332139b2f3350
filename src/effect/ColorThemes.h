// The designed colour themes of the glyph options page's "Theme" list: each
// gives all four colours at once. The stored theme is the list index; the
// colours stay stored one by one, and "Custom" (the index after the last
// theme) stands for colours chosen one by one.
#pragma once
#include <cstdint>
#include <span>

// Four colours as the settings keep them, 0x00BBGGRR.
struct ThemeColors {
  std::uint32_t background;
  std::uint32_t noise;
  std::uint32_t base;       // the glyphs behind each head (the tail)
  std::uint32_t highlight;  // the head glyphs and the texts
};

// The stored colorTheme: the index of the list.
enum ColorTheme : int {
  kClassicTheme = 0,  // the four colours' own defaults
  kAmberTheme = 1,
  kIceBlueTheme = 2,
  kCrimsonTheme = 3,
  kVioletTheme = 4,
  kWhiteOnBlackTheme = 5,
  kCustomTheme = 6,   // no theme: colours chosen one by one
};

// The designed themes, in list order: kClassicTheme up to the one before kCustomTheme.
std::span<const ThemeColors> colorThemes();

// The colours of `theme`; null for kCustomTheme and any other value.
const ThemeColors* themeColors(int theme);
