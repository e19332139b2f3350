// The installed font's signs through GDI: outlines from GetGlyphOutlineW
// and the texture from ExtTextOutW into a 32-bit DIB, anti-aliased, with the
// same glyph indices, so that flat and solid glyphs show the same sign of the
// same font. A sign the chosen face lacks is drawn from another installed
// face that has it (FontFallback.h).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "base/ScopedHandles.h"
#include "effect/FontFallback.h"
#include "effect/FontSigns.h"
#include "effect/GlyphCells.h"

namespace {

// The texture's cells: signs drawn at 2/3 of their width, since the saver
// shows each 1/12 x 1/8 cell on a square quad; a capital 36 texels high;
// a clear margin inside every cell for bilinear filtering.
constexpr double kSqueeze = 2.0 / 3.0;
constexpr double kCapitalTexels = 36.0;
constexpr double kMarginTexels = 4.0;

// The glyph texture's pixels: white on black with alpha as coverage, bottom row first, as texture records are.
bool copyInto(const SignCanvas& canvas, Texture& texture) {
  if (failed(texture.allocatePixels(kFontSignsTextureSize, kFontSignsTextureSize, 4))) return false;
  canvas.flush();
  for (int y = 0; y < kFontSignsTextureSize; ++y) {
    std::uint8_t* target = texture.pixels() + static_cast<std::size_t>(y) * kFontSignsTextureSize * 4;
    for (int x = 0; x < kFontSignsTextureSize; ++x, target += 4)
      std::memset(target, canvas.coverageAt(x, kFontSignsTextureSize - 1 - y), 4);
  }
  return true;
}

// Draws glyph `glyph` centred in cell `cell`, its outline `em` (em units at
// kOutlineEm) telling where its ink lies, at the size that gives capitals
// kCapitalTexels. A sign too wide for its cell (M, W) is first narrowed, down
// to 80 % of its width, so that it keeps the height of its neighbours; only
// then, as one too high, drawn smaller.
void drawInCell(SignCanvas& canvas, const FontChoice& choice, int faceNumber,
                std::map<std::pair<int, int>, ScopedGdiObject>& fonts, double capShare, WORD glyph, const Shape& em,
                int cell, bool mirrored) {
  const Bounds2 ink = em.bounds();
  const double cellWidth = static_cast<double>(kFontSignsTextureSize) / kGlyphCellColumns;
  const double cellHeight = static_cast<double>(kFontSignsTextureSize) / kGlyphCellRows;
  const double roomX = cellWidth - 2 * kMarginTexels, roomY = cellHeight - 2 * kMarginTexels;
  double pixelEm = kCapitalTexels / capShare;
  const double perUnit = pixelEm / kOutlineEm;
  const double naturalWidth = ink.width() * perUnit * kSqueeze;
  const double narrowing = naturalWidth > roomX ? std::max(0.8, roomX / naturalWidth) : 1.0;
  const double fit = std::min({1.0, roomX / (naturalWidth * narrowing), roomY / (ink.height() * perUnit)});
  const int size = std::max(1, static_cast<int>(std::floor(pixelEm * fit)));
  auto found = fonts.find({faceNumber, size});
  if (found == fonts.end()) found = fonts.emplace(std::pair{faceNumber, size}, ScopedGdiObject(createSignFont(choice, size))).first;
  if (!found->second.isOpen()) return;
  const HDC dc = canvas.dc();
  const ScopedSelection sized(canvas.dc(), found->second.get());

  // Where the ink's centre lands: the cell's centre (device y runs down, the outline's up).
  const double scale = static_cast<double>(size) / kOutlineEm;
  const double inkX = (ink.minX + ink.maxX) * 0.5 * scale, inkY = (ink.minY + ink.maxY) * 0.5 * scale;
  const double centreX = (cell % kGlyphCellColumns + 0.5) * cellWidth;
  const double centreY = (cell / kGlyphCellColumns + 0.5) * cellHeight;
  const double squeeze = (mirrored ? -kSqueeze : kSqueeze) * narrowing;
  XFORM place{};
  place.eM11 = static_cast<FLOAT>(squeeze);
  place.eM22 = 1.0f;
  place.eDx = static_cast<FLOAT>(centreX - squeeze * inkX);
  place.eDy = static_cast<FLOAT>(centreY + inkY);
  // Clipped to the cell (the clip region is in device units), so that no sign reaches into its neighbour.
  const RECT clip = {static_cast<LONG>(std::ceil((cell % kGlyphCellColumns) * cellWidth)),
                     static_cast<LONG>(std::ceil((cell / kGlyphCellColumns) * cellHeight)),
                     static_cast<LONG>(std::floor((cell % kGlyphCellColumns + 1) * cellWidth)),
                     static_cast<LONG>(std::floor((cell / kGlyphCellColumns + 1) * cellHeight))};
  const ScopedGdiObject region(CreateRectRgnIndirect(&clip));
  SelectClipRgn(dc, static_cast<HRGN>(region.get()));
  SetWorldTransform(dc, &place);
  ExtTextOutW(dc, 0, 0, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(&glyph), 1, nullptr);
  ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
  SelectClipRgn(dc, nullptr);
}

}  // namespace

bool drawFontSigns(const FontChoice& choice, const std::u32string& signs, bool mirrored, Texture& texture,
                   std::vector<Shape>& outlines, FontSignsSources* sources) {
  SignCanvas canvas(kFontSignsTextureSize, kFontSignsTextureSize);
  if (!canvas.ready()) return false;
  const std::u32string shown = signs.substr(0, std::min<std::size_t>(signs.size(), kMaxFontSigns));
  std::optional<FoundSigns> found = findSignGlyphs(canvas.dc(), choice, shown);
  if (!found) return false;
  const std::vector<SignGlyph>& glyphs = found->glyphs;
  const std::vector<FontChoice>& otherFaces = found->otherFaces;
  const double capShare = found->capitalShare;
  std::map<std::pair<int, int>, ScopedGdiObject> fonts;  // by face number and pixel size
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const SignGlyph& g = glyphs[i];
    if (g.face < 0 || g.em.isEmpty()) continue;
    drawInCell(canvas, g.face == 0 ? choice : otherFaces[static_cast<std::size_t>(g.face - 1)], g.face, fonts,
               capShare, g.glyph, g.em, static_cast<int>(i), mirrored);
  }

  outlines.clear();
  const double unit = 1.0 / (capShare * kOutlineEm);  // shape units: 1.0 the capital height
  for (const SignGlyph& g : glyphs) {
    const Shape shape = g.em.transformed(unit, unit, 0.0, 0.0);
    outlines.push_back(mirrored && !shape.isEmpty() ? shape.mirroredX() : shape);
  }
  if (sources) {
    *sources = {};
    for (const FontChoice& face : otherFaces) sources->otherFacesUtf8.push_back(face.faceUtf8);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i].face > 0) sources->fromOtherFaces.push_back(shown[i]);
      if (glyphs[i].face < 0) sources->inNoFace.push_back(shown[i]);
    }
  }
  return copyInto(canvas, texture);
}
