#include "effect/GlyphRainSettings.h"

#include "base/ProductTexts.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "shell/DialogIds.h"

// Red sits in the lowest byte: 0x0075E164 gives red 0x64 = 100, green 0xE1 = 225 and blue 0x75 =
// 117, or about 0.39, 0.88 and 0.46. Dividing by 255 lets a full byte reach exactly 1.
ColorRgb unpackColor(std::uint32_t packed) {
  return {static_cast<float>(packed & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
          static_cast<float>((packed >> 16) & 0xFF) / 255.0f};
}

namespace {

using G = GlyphRainSettings;

// A new setting is one more row at the end (the bulk order), with its number and control.
constexpr GlyphRainSetting kGlyphRainSettings[] = {
    {100, [](G& g) { return ValueTarget::integer(g.glyphMode3D); }, {.integer = kGlyphMode3DEnabled},
     dropDown(IDC_GLYPH_MODE_3D, texts::kTipGlyphMode3D.c_str(), kGlyphModeChoices)},
    {101, [](G& g) { return ValueTarget::integer(g.sparks); }, {.integer = 1}, checkBox(IDC_SPARKS, texts::kTipSparks.c_str())},
    {102, [](G& g) { return ValueTarget::integer(g.backgroundNoise); }, {.integer = 1},
     checkBox(IDC_BACKGROUND_NOISE, texts::kTipBackgroundNoise.c_str())},
    // The swatches in this order are also the order the hand cursor and the click test them.
    {103, [](G& g) { return ValueTarget::integer(g.baseColor); }, {.integer = 0x0075E164},  // red 100, green 225, blue 117
     colorSwatch(IDC_BASE_COLOR_SWATCH, texts::kTipBaseColor.c_str())},
    {104, [](G& g) { return ValueTarget::integer(g.highlightColor); }, {.integer = 0x00D9FFC8},  // red 200, green 255, blue 217
     colorSwatch(IDC_HIGHLIGHT_COLOR_SWATCH, texts::kTipHighlightColor.c_str())},
    {105, [](G& g) { return ValueTarget::integer(g.backgroundColor); }, {.integer = 0x00001800},  // red 0, green 24, blue 0
     colorSwatch(IDC_BACKGROUND_COLOR_SWATCH, texts::kTipBackgroundColor.c_str())},
    {106, [](G& g) { return ValueTarget::integer(g.noiseColor); }, {.integer = 0x00000000},
     colorSwatch(IDC_NOISE_COLOR_SWATCH, texts::kTipNoiseColor.c_str())},
    {107, [](G& g) { return ValueTarget::integer(g.density); }, {.integer = 10000},
     slider(IDC_DENSITY_SLIDER, IDC_DENSITY_READ_OUT, kDensityRange, texts::kTipDensity.c_str())},
    {108, [](G& g) { return ValueTarget::integer(g.backgroundLines); }, {.integer = 1},
     checkBox(IDC_BACKGROUND_LINES, texts::kTipBackgroundLines.c_str())},
    {109, [](G& g) { return ValueTarget::integer(g.hallucinogenic); }, {.integer = 0},
     checkBox(IDC_HALLUCINOGENIC, texts::kTipHallucinogenic.c_str())},
    {110, [](G& g) { return ValueTarget::integer(g.glyphRotation); }, {.integer = 0},
     checkBox(IDC_GLYPH_ROTATION, texts::kTipGlyphRotation.c_str())},
    {111, [](G& g) { return ValueTarget::integer(g.characterSet); }, {.integer = kRain1},
     dropDown(IDC_CHARACTER_SET, texts::kTipCharacterSet.c_str(), kCharacterSetChoices)},
    {112, [](G& g) { return ValueTarget::real(g.fallSpeed); }, {.real = 1.0f},
     slider(IDC_FALL_SPEED_SLIDER, IDC_FALL_SPEED_READ_OUT, kFallSpeedRange, texts::kTipFallSpeed.c_str())},
    {113, [](G& g) { return ValueTarget::real(g.zoomSpeed); }, {.real = 10.0f},
     slider(IDC_ZOOM_SPEED_SLIDER, IDC_ZOOM_SPEED_READ_OUT, kZoomSpeedRange, texts::kTipZoomSpeed.c_str())},
    {114, [](G& g) { return ValueTarget::textOfCharacters(g.messageLine1, G::kTextCapacity); }, {.packedText = texts::kDefaultMessageLine1.c_str()},
     textBox(IDC_MESSAGE_LINE_1, texts::kTipMessageLine1.c_str())},
    {115, [](G& g) { return ValueTarget::textOfCharacters(g.messageLine2, G::kTextCapacity); }, {.packedText = texts::kDefaultMessageLine2.c_str()},
     textBox(IDC_MESSAGE_LINE_2, texts::kTipMessageLine2.c_str())},
    // The themes set the four colours above; the page keeps theme and colours in step.
    {23, [](G& g) { return ValueTarget::integer(g.colorTheme); }, {.integer = kClassicTheme},
     dropDown(IDC_COLOR_THEME, texts::kTipColorTheme.c_str(), kColorThemeChoices)},
    {24, [](G& g) { return ValueTarget::textOfCharacters(g.picturePath, G::kTextCapacity); }, {}},  // the page's picture chooser
    // The installed font's set; the face, weight and italic come from the "Font..." button's chooser.
    {25, [](G& g) { return ValueTarget::unicodeText(g.fontName); }, {.packedText = texts::kDefaultFontName.c_str()}},
    {26, [](G& g) { return ValueTarget::integer(g.fontWeight); }, {.integer = 700}},
    {27, [](G& g) { return ValueTarget::integer(g.fontItalic); }, {.integer = 0}},
    {28, [](G& g) { return ValueTarget::unicodeText(g.fontSigns); }, {}, textBox(IDC_FONT_SIGNS, texts::kTipFontSigns.c_str())},
    {29, [](G& g) { return ValueTarget::integer(g.fontSignsMirrored); }, {.integer = 0},
     checkBox(IDC_FONT_SIGNS_MIRRORED, texts::kTipFontSignsMirrored.c_str())},
    {33, [](G& g) { return ValueTarget::integer(g.keepPictureColours); }, {.integer = 0},
     checkBox(IDC_KEEP_PICTURE_COLOURS, texts::kTipKeepPictureColours.c_str())},
    // The looks page's: a look sets the options it names; the page keeps the look and the options in step.
    {30, [](G& g) { return ValueTarget::integer(g.glow); }, {.integer = kGlowAutomatic},
     dropDown(IDC_GLOW, texts::kTipGlow.c_str(), kGlowChoices)},
    {31, [](G& g) { return ValueTarget::integer(g.look); }, {.integer = kClassicLook},
     dropDown(IDC_LOOK, texts::kTipLook.c_str(), kGlyphLookChoices)},
    {32, [](G& g) { return ValueTarget::integer(g.lookEachRun); }, {.integer = 0},
     checkBox(IDC_LOOK_EACH_RUN, texts::kTipLookEachRun.c_str())},
};

float keptTo(const SettingRange& range, float value) {
  // The negated test matters: a NaN fails every comparison, so testing value < minimum instead
  // would let it fall through and be returned.
  if (!(value >= range.minimum)) return range.minimum;  // also a value that is not a number
  return value > range.maximum ? range.maximum : value;
}
}  // namespace

std::span<const GlyphRainSetting> glyphRainSettingsTable() { return kGlyphRainSettings; }

// Comparing as integers loses nothing, since both bounds are whole numbers: 45000 becomes 30000
// and -5 becomes 0.
int GlyphRainSettings::densityInUse() const {
  const int lowest = static_cast<int>(kDensityRange.minimum);
  const int highest = static_cast<int>(kDensityRange.maximum);
  return density < lowest ? lowest : density > highest ? highest : density;
}

float GlyphRainSettings::fallSpeedInUse() const {
  // The store never gives less than the page's slowest fall, but a rain made
  // to stand still (a picture taken of it) runs at 0: only the top is kept.
  return keptTo({0.0f, kFallSpeedRange.maximum, kFallSpeedRange.scale}, fallSpeed);
}

// This range reaches below zero, so a NaN gives -100 here, where fallSpeedInUse gives 0.
float GlyphRainSettings::zoomSpeedInUse() const { return keptTo(kZoomSpeedRange, zoomSpeed); }

// The constructor relies on this: the stored fields have no initialisers, so one added without a
// row would start indeterminate. Unpacking comes second because it reads the packed defaults just
// applied.
void GlyphRainSettings::setDefaults() {
  applyDefaults(glyphRainSettingsTable(), *this);
  unpackColors();
}

// The triples are copies and go stale when a packed colour changes, so call this after such a
// change and before drawing.
void GlyphRainSettings::unpackColors() {
  baseRgb = unpackColor(baseColor);
  highlightRgb = unpackColor(highlightColor);
  backgroundRgb = unpackColor(backgroundColor);
  noiseRgb = unpackColor(noiseColor);
}
