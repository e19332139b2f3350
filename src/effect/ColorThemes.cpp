#include "effect/ColorThemes.h"

namespace {

constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

// Each: a dark background with its own faint hue, noise darker still, a
// saturated tail and a near-white head of the same hue, so that the head
// stands out brighter than its tail and both read on the background.
constexpr ThemeColors kThemes[] = {
    // Classic: the colours' defaults (GlyphRainSettings.cpp's rows 103 to 106).
    {rgb(0, 24, 0), rgb(0, 0, 0), rgb(100, 225, 117), rgb(200, 255, 217)},
    {rgb(24, 12, 0), rgb(0, 0, 0), rgb(255, 163, 26), rgb(255, 232, 176)},     // Amber
    {rgb(0, 10, 28), rgb(0, 0, 0), rgb(70, 180, 255), rgb(214, 244, 255)},     // Ice blue
    {rgb(26, 0, 4), rgb(0, 0, 0), rgb(240, 48, 64), rgb(255, 200, 200)},       // Crimson
    {rgb(16, 0, 28), rgb(0, 0, 0), rgb(168, 92, 255), rgb(236, 210, 255)},     // Violet
    {rgb(0, 0, 0), rgb(20, 20, 20), rgb(175, 175, 175), rgb(255, 255, 255)},   // White on black
};
static_assert(sizeof kThemes / sizeof kThemes[0] == kCustomTheme, "one row per theme before Custom");

}  // namespace

std::span<const ThemeColors> colorThemes() { return kThemes; }

const ThemeColors* themeColors(int theme) {
  if (theme < 0 || theme >= kCustomTheme) return nullptr;
  return &kThemes[theme];
}
