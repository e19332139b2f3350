// The overlays' further signs through GDI: each glyph found by the font
// fallback (the default face, then every other installed face that has it)
// drawn with ExtTextOutW, anti-aliased, into a canvas of its cells.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/ProductTexts.h"
#include "effect/FontFallback.h"
#include "effect/SignPictures.h"
#include "render/TextCells.h"

namespace {

// The sign's picture: `glyph` (its outline `em` at kOutlineEm telling where its
// ink lies) on the look's baseline, at the em that gives the chosen face's
// capitals the look's height, centred across its cells; ink that would leave
// the margin is shrunk about its middle, then moved inside.
std::vector<std::uint8_t> pictureOf(SignCanvas& canvas, GdiObjectHandle font, double emTexels, WORD glyph,
                                    const Shape& em, int cells, const BitmapFontLook& look) {
  const int width = cells * signCellWidth(look), height = signCellHeight(look);
  canvas.clear();
  const ScopedSelection selected(canvas.dc(), font);
  if (!selected.isSelected()) return {};
  const Bounds2 ink = em.bounds();
  const double scale = emTexels / kOutlineEm;
  const double baseline = height - look.baselineShare * height;  // device rows run down
  const double inkLeft = ink.minX * scale, inkRight = ink.maxX * scale;
  double inkTop = baseline - ink.maxY * scale, inkBottom = baseline - ink.minY * scale;
  double shift = 0.0;
  if (inkBottom > height - look.marginTexels) shift = height - look.marginTexels - inkBottom;
  if (inkTop + shift < look.marginTexels) shift = look.marginTexels - inkTop;
  const int penX = static_cast<int>(std::lround(width * 0.5 - (inkLeft + inkRight) * 0.5));
  const int penY = static_cast<int>(std::lround(baseline + shift));
  const RECT clip = {0, 0, width, height};  // a narrow sign's picture is its first cell
  ExtTextOutW(canvas.dc(), penX, penY, ETO_GLYPH_INDEX | ETO_CLIPPED, &clip, reinterpret_cast<LPCWSTR>(&glyph), 1,
              nullptr);
  canvas.flush();
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      coverage[static_cast<std::size_t>(y) * width + x] = canvas.coverageAt(x, height - 1 - y);  // bottom row first
  return coverage;
}

// The sign as the look shows it: a letter with a capital of one sign as that
// capital where the look shows capitals (ü as Ü; ß, whose capital is two
// letters, stays), by the system's case mapping.
char32_t shownSign(char32_t sign, const BitmapFontLook& look) {
  if (!look.capitals || sign > 0xFFFF) return sign;
  const wchar_t unit = static_cast<wchar_t>(sign);
  wchar_t capital[2] = {};
  const int units = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &unit, 1, capital, 2, nullptr, nullptr, 0);
  return units == 1 ? static_cast<char32_t>(capital[0]) : sign;
}

}  // namespace

void platformSignPictures(const BitmapFontLook& look, const std::u32string& signs, std::vector<SignPicture>& pictures) {
  pictures.clear();
  for (char32_t sign : signs) pictures.push_back({sign, {}});
  const int cellWidth = signCellWidth(look), cellHeight = signCellHeight(look);
  SignCanvas canvas(2 * cellWidth, cellHeight);
  if (!canvas.ready()) return;
  const FontChoice choice{plainText(texts::kDefaultFontName), look.weight, false};
  std::u32string shown;
  for (char32_t sign : signs) shown.push_back(shownSign(sign, look));
  const std::optional<FoundSigns> found = findSignGlyphs(canvas.dc(), choice, shown);
  if (!found) return;
  const double capitalEm = look.capitalTexels / found->capitalShare;
  std::map<std::pair<int, int>, ScopedGdiObject> fonts;  // by face number and pixel size
  for (std::size_t i = 0; i < signs.size(); ++i) {
    const SignGlyph& g = found->glyphs[i];
    if (g.face < 0 || g.em.isEmpty()) continue;
    const int cells = cellsOfSign(signs[i]);
    // A sign larger than its cells' room is drawn smaller, keeping its shape.
    const Bounds2 ink = g.em.bounds();
    const double perUnit = capitalEm / kOutlineEm;
    const double roomX = cells * cellWidth - 2 * look.marginTexels, roomY = cellHeight - 2 * look.marginTexels;
    const double fit = std::min({1.0, roomX / std::max(1e-9, ink.width() * perUnit),
                                 roomY / std::max(1e-9, ink.height() * perUnit)});
    const int size = std::max(1, static_cast<int>(std::floor(capitalEm * fit)));
    const FontChoice& face = g.face == 0 ? choice : found->otherFaces[static_cast<std::size_t>(g.face - 1)];
    auto font = fonts.find({g.face, size});
    if (font == fonts.end()) font = fonts.emplace(std::pair{g.face, size}, ScopedGdiObject(createSignFont(face, size))).first;
    if (!font->second.isOpen()) continue;
    pictures[i].coverage = pictureOf(canvas, font->second.get(), size, g.glyph, g.em, cells, look);
  }
}
