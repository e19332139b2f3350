/*
 * Paints a still of the rain for the given settings: a row of signs on the background colour, a
 * tail brightening rightwards to a highlighted head. draw() has loadSigns() fill one texture from
 * the installed font, the user's picture or a built-in artwork, then picks a cell for each square
 * and blends its texels into the pixels. The texture is kept between calls with what it was made
 * from, so a change of colour alone repaints without loading. When font or picture gives nothing
 * to draw, setInUse_ becomes kRain1, and the drawing follows that field, not the chosen set.
 */
#include "effect/GlyphSample.h"

#include <algorithm>
#include <cmath>

#include "assets/GlyphPicture.h"
#include "assets/PackedContainer.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "base/UnicodeText.h"
#include "effect/FontSigns.h"
#include "effect/GlyphArtwork.h"
#include "effect/GlyphCells.h"
#include "effect/GlyphTapes.h"
#include "effect/PictureColours.h"
#include "effect/RandomGenerator.h"

namespace {

constexpr std::uint32_t kSampleSeed = 2027;  // any fixed seed: the same signs every time
constexpr float kSignShare = 0.8f;           // of the sample's height, each sign's square
constexpr float kFaintestTail = 0.3f;        // the first sign's share of the base colour

// On a scale of 0 to 255, unlike ColorRgb, so a blended channel only needs rounding. Filled from
// the packed fields, so draw() needs no unpackColors() beforehand.
struct Rgb {
  float red, green, blue;
};

Rgb fromPacked(std::uint32_t packed) {
  return {static_cast<float>(packed & 0xFF), static_cast<float>((packed >> 8) & 0xFF),
          static_cast<float>((packed >> 16) & 0xFF)};
}

// The texel at (u, v) of the texture, v = 1 at the top, nearest sampling;
// red, green, blue and alpha from 0 to 1 (alpha 1 without its own channel).
void texel(const Texture& texture, float u, float v, float out[4]) {
  // At u = 1 the product equals the width, one past the last texel, hence the clamp.
  const int x = std::clamp(static_cast<int>(u * texture.width()), 0, texture.width() - 1);
  const int y = std::clamp(static_cast<int>(v * texture.height()), 0, texture.height() - 1);  // rows from the bottom
  const std::uint8_t* p =
      texture.pixels() + (static_cast<std::size_t>(y) * texture.width() + x) * texture.bytesPerPixel();
  for (int c = 0; c < 3; ++c) out[c] = p[c] / 255.0f;
  out[3] = texture.bytesPerPixel() == 4 ? p[3] / 255.0f : 1.0f;
}

// What the installed font's set draws its signs from, as one text.
std::string fontSignsSource(const GlyphRainSettings& settings) {
  // The line breaks keep the fields apart: without them face "X1" at weight 1 and face "X" at
  // weight 11 would give the same text, and loadSigns() would miss the change.
  return std::string(settings.fontName) + '\n' + std::to_string(settings.fontWeight) + '\n' +
         std::to_string(settings.fontItalic) + '\n' + std::to_string(settings.fontSignsMirrored) + '\n' +
         settings.fontSigns;
}

}  // namespace

// Without ink the note is one sentence and the sources are ignored; otherwise the face's sentence
// comes first, and the other two follow only when they have signs to name.
std::string fontSourceNote(const std::string& faceUtf8, const FontSignsSources& sources, bool anyInk) {
  if (!anyInk) return plainText(texts::kSampleNoSignDrawn);
  std::string note = fillPlaces(plainText(texts::kSampleSignsOfFace), {faceUtf8});
  if (!sources.fromOtherFaces.empty()) {
    std::string faces;
    for (const std::string& face : sources.otherFacesUtf8)
      faces += (faces.empty() ? "" : plainText(texts::kSampleFaceSeparator)) + face;
    note += ' ' + fillPlaces(plainText(texts::kSampleSignsFromOtherFaces), {utf8Of(sources.fromOtherFaces), faces});
  }
  if (!sources.inNoFace.empty())
    note += ' ' + fillPlaces(plainText(texts::kSampleSignsInNoFace), {utf8Of(sources.inNoFace)});
  return note;
}

void GlyphSample::loadSigns(const GlyphRainSettings& settings) {
  const std::string font = settings.characterSet == kInstalledFont ? fontSignsSource(settings) : std::string();
  // The picture's path counts only while the picture set is chosen, and the font text is empty for
  // every other set, so editing either elsewhere loads nothing.
  if (settings.characterSet == signsOfSet_ &&
      (settings.characterSet != kOwnPicture || signsOfPicture_ == settings.picturePath) && signsOfFont_ == font)
    return;
  // Recorded before loading, so a source that failed is not tried again at each repaint, only once
  // the settings differ.
  signsOfSet_ = settings.characterSet;
  signsOfPicture_ = settings.picturePath;
  signsOfFont_ = font;
  setInUse_ = settings.characterSet;
  sourceNote_.clear();
  if (settings.characterSet == kInstalledFont) {
    const std::u32string signs = fontSignsOf(settings.fontSigns);
    std::vector<Shape> outlines;
    FontSignsSources sources;
    if (drawFontSigns({settings.fontName, settings.fontWeight, settings.fontItalic != 0}, signs,
                      settings.fontSignsMirrored != 0, signs_, outlines, &sources)) {
      const bool anyInk = anySignHasInk(outlines);
      sourceNote_ = fontSourceNote(settings.fontName, sources, anyInk);
      fontSignCount_ = static_cast<int>(signs.size());
      // Without ink the note stays, but the built-in signs loaded at the end replace the blank
      // ones.
      if (anyInk) return;
    }
    setInUse_ = kRain1;  // as a run that can draw no sign
  }
  if (settings.characterSet == kOwnPicture) {
    pictureUsable_ = loadGlyphPicture(settings.picturePath, signs_).result == GlyphPictureResult::Loaded;
    if (pictureUsable_) return;
    setInUse_ = kRain1;
  }
  if (failed(loadFromResource(signs_, glyphArtworkFor(setInUse_).glyphTexture.c_str()))) signs_.clear();
}

std::vector<std::uint32_t> GlyphSample::draw(const GlyphRainSettings& settings, int width, int height) {
  if (width < 1 || height < 1) return {};
  loadSigns(settings);
  const Rgb background = fromPacked(settings.backgroundColor);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                    static_cast<std::uint32_t>(background.red) << 16 |
                                        static_cast<std::uint32_t>(background.green) << 8 |
                                        static_cast<std::uint32_t>(background.blue));
  if (!signs_.hasPixels()) return pixels;

  // For 400 by 100 pixels: side 80, top 10, count 390 / 80 = 4, and left 40 centres the row.
  const int side = std::max(1, static_cast<int>(height * kSignShare));
  const int top = (height - side) / 2;
  const int count = std::max(1, (width - top) / side);
  const int left = (width - count * side) / 2;
  const Rgb base = fromPacked(settings.baseColor);
  const Rgb highlight = fromPacked(settings.highlightColor);
  const bool keptColours = setInUse_ == kOwnPicture && settings.keepPictureColours != 0;
  // Seeded anew in each call, so repainting in other colours keeps the same signs.
  RandomGenerator random(kSampleSeed);
  for (int sign = 0; sign < count; ++sign) {
    const int code = setInUse_ == kInstalledFont ? random.randomInt(0, fontSignCount_) : drawGlyphCode(setInUse_, random);
    const GlyphCell cell = glyphCell(code);
    // With four signs the shares are 0.3, 0.65 and 1, then the head; with two, the divisor is held
    // at 1 instead of 0.
    const bool head = sign == count - 1;
    // The tail brightens to the full base colour just behind the head.
    const float share = head ? 1.0f : kFaintestTail + (1.0f - kFaintestTail) * sign / std::max(1, count - 2);
    Rgb colour = head ? highlight : Rgb{base.red * share, base.green * share, base.blue * share};
    // One level for all three channels dims the picture's own colours without tinting them. A
    // picture that could not be loaded is tinted as usual, since setInUse_ is then kRain1.
    if (keptColours) colour.red = colour.green = colour.blue = keptColourLevel(colour.red, colour.green, colour.blue);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        float t[4];
        // The half steps sample pixel centres, which lie inside the cell's edges; v falls as y
        // grows because the pixels run from the top row down.
        texel(signs_, cell.u0 + (x + 0.5f) / side * (cell.u1 - cell.u0),
              cell.vTop - (y + 0.5f) / side * (cell.vTop - cell.vBottom), t);
        std::uint32_t& out = pixels[static_cast<std::size_t>(top + y) * width + left + sign * side + x];
        // As the flat glyphs blend: the colour times the texel over the background, by the texel's alpha.
        auto channel = [&](float glyph, float texelChannel, float behind) {
          // Green 225 at full texel and alpha 0.4 over 24 gives 24 + 201 * 0.4 = 104.4, so 104.
          return static_cast<std::uint32_t>(std::lround(behind + (glyph * texelChannel - behind) * t[3]));
        };
        // Red goes in the high byte, the reverse of the settings' order: 0x0075E164 there is
        // 0x0064E175 here.
        out = channel(colour.red, t[0], background.red) << 16 | channel(colour.green, t[1], background.green) << 8 |
              channel(colour.blue, t[2], background.blue);
      }
  }
  return pixels;
}
