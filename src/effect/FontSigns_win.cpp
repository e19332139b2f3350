// The installed font's signs through GDI: outlines from GetGlyphOutlineW
// (cubic Béziers, unhinted, at a large size) and the texture from ExtTextOutW
// into a 32-bit DIB, anti-aliased, with the same glyph indices, so that flat
// and solid glyphs show the same sign of the same font. A sign the chosen
// face lacks is looked for in the other installed faces, as the system's
// fallback finds a face for it, through each face's own character map (which
// also answers for signs beyond the first plane, where GetGlyphIndicesW,
// mapping UTF-16 units one by one, cannot).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "base/ScopedHandles.h"
#include "base/UnicodeText.h"
#include "effect/FontCharacterMap.h"
#include "effect/FontSigns.h"
#include "effect/GlyphCells.h"

namespace {

// Outlines are read at this em size in device units: large enough that
// GDI's whole units lose nothing a solid shows.
constexpr int kOutlineEm = 1024;
// Outline curves are split until no piece strays more than this many em
// units, as the built-in glyphs are.
constexpr double kCurveTolerance = 0.0015;
// The texture's cells: signs drawn at 2/3 of their width, since the saver
// shows each 1/12 x 1/8 cell on a square quad; a capital 36 texels high;
// a clear margin inside every cell for bilinear filtering.
constexpr double kSqueeze = 2.0 / 3.0;
constexpr double kCapitalTexels = 36.0;
constexpr double kMarginTexels = 4.0;

HFONT createFont(const FontChoice& choice, int pixelHeight) {
  LOGFONTW font{};
  font.lfHeight = -pixelHeight;  // the em, not the cell
  font.lfWeight = std::clamp(choice.weight, 1, 1000);
  font.lfItalic = choice.italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  font.lfQuality = ANTIALIASED_QUALITY;
  const std::u16string face = utf16OfUtf8(choice.faceUtf8);
  const std::size_t units = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::memcpy(font.lfFaceName, face.data(), units * sizeof(wchar_t));
  return CreateFontIndirectW(&font);
}

double fromFixed(FIXED value) { return value.value + value.fract / 65536.0; }
Point2 pointOf(const POINTFX& p) { return {fromFixed(p.x), fromFixed(p.y)}; }

void addCubic(Contour& contour, Point2 p0, Point2 p1, Point2 p2, Point2 p3, double tolerance) {
  const double control = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                         std::hypot(p3.x - p2.x, p3.y - p2.y);
  const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(control / (8.0 * tolerance)))), 1, 64);
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    contour.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
}

// The glyph's outline in em units (y up, the pen at the origin); empty for a
// blank glyph or data that does not parse; none for a glyph without an
// outline (a face's bitmap or colour picture alone).
std::optional<Shape> outlineOfGlyph(HDC dc, WORD glyph) {
  static constexpr MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics{};
  const UINT format = GGO_BEZIER | GGO_UNHINTED | GGO_GLYPH_INDEX;
  const DWORD size = GetGlyphOutlineW(dc, glyph, format, &metrics, 0, nullptr, &kIdentity);
  if (size == GDI_ERROR) return std::nullopt;
  if (size == 0) return Shape{};
  std::vector<std::uint8_t> data(size);
  if (GetGlyphOutlineW(dc, glyph, format, &metrics, size, data.data(), &kIdentity) == GDI_ERROR) return std::nullopt;

  const double tolerance = kCurveTolerance * kOutlineEm;
  Shape shape;
  std::size_t at = 0;
  while (at + sizeof(TTPOLYGONHEADER) <= data.size()) {
    TTPOLYGONHEADER header;
    std::memcpy(&header, data.data() + at, sizeof header);
    if (header.cb < sizeof header || at + header.cb > data.size()) return {};
    Contour contour{pointOf(header.pfxStart)};
    std::size_t curveAt = at + sizeof header;
    const std::size_t end = at + header.cb;
    while (curveAt + offsetof(TTPOLYCURVE, apfx) <= end) {
      TTPOLYCURVE curve;
      std::memcpy(&curve, data.data() + curveAt, offsetof(TTPOLYCURVE, apfx));
      const std::size_t pointsAt = curveAt + offsetof(TTPOLYCURVE, apfx);
      if (pointsAt + curve.cpfx * sizeof(POINTFX) > end) return {};
      std::vector<POINTFX> points(curve.cpfx);
      std::memcpy(points.data(), data.data() + pointsAt, curve.cpfx * sizeof(POINTFX));
      if (curve.wType == TT_PRIM_CSPLINE) {
        for (std::size_t i = 0; i + 2 < points.size(); i += 3)
          addCubic(contour, contour.back(), pointOf(points[i]), pointOf(points[i + 1]), pointOf(points[i + 2]),
                   tolerance);
      } else {
        for (const POINTFX& p : points) contour.push_back(pointOf(p));
      }
      curveAt = pointsAt + curve.cpfx * sizeof(POINTFX);
    }
    // Drop repeated points and the closing one.
    Contour clean;
    for (const Point2& p : contour)
      if (clean.empty() || std::abs(p.x - clean.back().x) > 1e-9 || std::abs(p.y - clean.back().y) > 1e-9)
        clean.push_back(p);
    while (clean.size() > 1 && std::abs(clean.front().x - clean.back().x) < 1e-9 &&
           std::abs(clean.front().y - clean.back().y) < 1e-9)
      clean.pop_back();
    if (clean.size() >= 3) shape.contours.push_back(std::move(clean));
    at = end;
  }
  return shape;
}

// The capital height of the outline font on `dc` as a share of its em (the
// metrics are in the units of the font's size, kOutlineEm to the em).
double capitalShare(HDC dc) {
  const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  if (size >= sizeof(OUTLINETEXTMETRICW)) {
    std::vector<std::uint8_t> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (GetOutlineTextMetricsW(dc, size, metrics) && metrics->otmsCapEmHeight > 0)
      return static_cast<double>(metrics->otmsCapEmHeight) / kOutlineEm;
  }
  return 0.7;  // about what Latin faces have, for a face that does not say
}

constexpr WORD kNoGlyph = 0xFFFF;

// The font's 'cmap' table, as GetFontData names its tables (the four bytes
// in file order); a table larger than any real one is not read.
constexpr DWORD kCharacterMapTag = 'c' | 'm' << 8 | 'a' << 16 | 'p' << 24;
constexpr DWORD kLargestCharacterMap = 16u << 20;

FontCharacterMap characterMapOf(HDC dc) {
  const DWORD size = GetFontData(dc, kCharacterMapTag, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0 || size > kLargestCharacterMap) return {};
  std::vector<std::uint8_t> table(size);
  if (GetFontData(dc, kCharacterMapTag, 0, table.data(), size) != size) return {};
  return FontCharacterMap(table.data(), table.size());
}

// The glyph of each sign in the face selected into `dc`, kNoGlyph for one it
// lacks: through GetGlyphIndicesW in the first plane, as the system maps a
// face's signs, and through its character map beyond.
std::vector<WORD> glyphsOf(HDC dc, const std::u32string& signs) {
  std::vector<WORD> glyphs;
  std::optional<FontCharacterMap> map;
  for (char32_t sign : signs) {
    WORD glyph = kNoGlyph;
    if (sign <= 0xFFFF) {
      const wchar_t unit = static_cast<wchar_t>(sign);
      if (GetGlyphIndicesW(dc, &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) glyph = kNoGlyph;
    } else {
      if (!map) map = characterMapOf(dc);
      const std::uint16_t found = map->glyphOf(sign);
      glyph = found == 0 ? kNoGlyph : found;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// The face selected into `dc`, as the system chose it.
std::u16string faceOf(HDC dc) {
  wchar_t name[LF_FACESIZE] = {};
  const int length = GetTextFaceW(dc, LF_FACESIZE, name);
  return length > 0 ? std::u16string(reinterpret_cast<const char16_t*>(name), static_cast<std::size_t>(length - 1))
                    : std::u16string();
}

bool sameFace(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         CompareStringOrdinal(reinterpret_cast<const wchar_t*>(a.data()), static_cast<int>(a.size()),
                              reinterpret_cast<const wchar_t*>(b.data()), static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The installed faces that may have outlines (all but bitmap and printer
// faces: TrueType and OpenType ones, and the old stroke faces, which have no
// character map and are passed over when searched), each once, in the
// system's order; vertical ('@') faces left out.
int CALLBACK collectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
  auto& faces = *reinterpret_cast<std::vector<std::u16string>*>(list);
  const std::u16string face(reinterpret_cast<const char16_t*>(font->lfFaceName));
  if ((type & (RASTER_FONTTYPE | DEVICE_FONTTYPE)) || face.empty() || face[0] == u'@') return 1;
  for (const std::u16string& known : faces)
    if (sameFace(known, face)) return 1;
  faces.push_back(face);
  return 1;
}

std::vector<std::u16string> installedFaces(HDC dc) {
  LOGFONTW any{};
  any.lfCharSet = DEFAULT_CHARSET;
  std::vector<std::u16string> faces;
  EnumFontFamiliesExW(dc, &any, collectFace, reinterpret_cast<LPARAM>(&faces), 0);
  return faces;
}

// One sign's glyph and the face it is drawn from: 0 the chosen face, k > 0 the
// k-th other face used, -1 none.
struct SignGlyph {
  WORD glyph = kNoGlyph;
  int face = -1;
  Shape em;  // its outline in em units at kOutlineEm
};

// Finds the signs the chosen face lacks (face -1) in the other installed
// faces, the first that has each; `otherFaces` gets each face used, its
// number being its place there plus one.
void findInOtherFaces(HDC dc, const FontChoice& choice, const std::u16string& chosenFace, const std::u32string& signs,
                      std::vector<SignGlyph>& glyphs, std::vector<FontChoice>& otherFaces) {
  auto lacking = [&] { return std::count_if(glyphs.begin(), glyphs.end(), [](const SignGlyph& g) { return g.face < 0; }); };
  if (lacking() == 0) return;
  for (const std::u16string& face : installedFaces(dc)) {
    if (sameFace(face, chosenFace)) continue;
    const FontChoice other{utf8OfUtf16(face), choice.weight, choice.italic};
    const ScopedGdiObject font(createFont(other, kOutlineEm));
    if (!font.isOpen()) continue;
    const ScopedSelection selected(dc, font.get());
    // Only the face itself: the system may put another one in its place.
    if (!selected.isSelected() || !sameFace(faceOf(dc), face)) continue;
    const FontCharacterMap map = characterMapOf(dc);
    if (!map.knowsAnySign() || map.isSymbolMap()) continue;  // a symbol face's signs are pictures of its own
    int number = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i].face >= 0) continue;
      const std::uint16_t glyph = map.glyphOf(signs[i]);
      if (glyph == 0) continue;
      std::optional<Shape> em = outlineOfGlyph(dc, glyph);
      if (!em) continue;  // a picture without an outline: neither flat nor solid here
      if (number == 0) {
        otherFaces.push_back(other);
        number = static_cast<int>(otherFaces.size());
      }
      glyphs[i] = {glyph, number, std::move(*em)};
    }
    if (lacking() == 0) return;
  }
}

// A 512 x 512 top-down 32-bit DIB selected into a memory DC, black.
class GlyphCanvas {
 public:
  GlyphCanvas() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kFontSignsTextureSize;
    info.bmiHeader.biHeight = -kFontSignsTextureSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (!dc_.get()) return;
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
    if (!bitmap_.isOpen()) return;
    selection_.emplace(dc_.get(), bitmap_.get());
    std::memset(bits_, 0, static_cast<std::size_t>(kFontSignsTextureSize) * kFontSignsTextureSize * 4);
    SetGraphicsMode(dc_.get(), GM_ADVANCED);
    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextColor(dc_.get(), RGB(255, 255, 255));
    SetTextAlign(dc_.get(), TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  }

  bool ready() const { return bits_ != nullptr && selection_ && selection_->isSelected(); }
  HDC dc() const { return dc_.get(); }

  // White on black with alpha as coverage, bottom row first, as texture records are.
  bool copyInto(Texture& texture) const {
    GdiFlush();
    if (failed(texture.allocatePixels(kFontSignsTextureSize, kFontSignsTextureSize, 4))) return false;
    for (int y = 0; y < kFontSignsTextureSize; ++y) {
      const std::uint8_t* source = bits_ + static_cast<std::size_t>(kFontSignsTextureSize - 1 - y) * kFontSignsTextureSize * 4;
      std::uint8_t* target = texture.pixels() + static_cast<std::size_t>(y) * kFontSignsTextureSize * 4;
      for (int x = 0; x < kFontSignsTextureSize; ++x, source += 4, target += 4) {
        const std::uint8_t coverage = std::max({source[0], source[1], source[2]});
        std::memset(target, coverage, 4);
      }
    }
    return true;
  }

 private:
  // Released in the reverse order: the bitmap is deselected before it is deleted, and both go before the DC.
  MemoryDeviceContext dc_;
  ScopedGdiObject bitmap_;
  std::uint8_t* bits_ = nullptr;  // the DIB's pixels, owned by bitmap_
  std::optional<ScopedSelection> selection_;
};

// Draws glyph `glyph` centred in cell `cell`, its outline `em` (em units at
// kOutlineEm) telling where its ink lies, at the size that gives capitals
// kCapitalTexels. A sign too wide for its cell (M, W) is first narrowed, down
// to 80 % of its width, so that it keeps the height of its neighbours; only
// then, as one too high, drawn smaller.
void drawInCell(GlyphCanvas& canvas, const FontChoice& choice, int faceNumber,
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
  if (found == fonts.end()) found = fonts.emplace(std::pair{faceNumber, size}, ScopedGdiObject(createFont(choice, size))).first;
  if (!found->second.isOpen()) return;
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
  SelectClipRgn(canvas.dc(), static_cast<HRGN>(region.get()));
  SetWorldTransform(canvas.dc(), &place);
  ExtTextOutW(canvas.dc(), 0, 0, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(&glyph), 1, nullptr);
  ModifyWorldTransform(canvas.dc(), nullptr, MWT_IDENTITY);
  SelectClipRgn(canvas.dc(), nullptr);
}

}  // namespace

bool drawFontSigns(const FontChoice& choice, const std::u32string& signs, bool mirrored, Texture& texture,
                   std::vector<Shape>& outlines, FontSignsSources* sources) {
  GlyphCanvas canvas;
  if (!canvas.ready()) return false;
  const ScopedGdiObject outlineFont(createFont(choice, kOutlineEm));
  if (!outlineFont.isOpen()) return false;

  const std::u32string shown = signs.substr(0, std::min<std::size_t>(signs.size(), kMaxFontSigns));
  std::vector<SignGlyph> glyphs(shown.size());
  std::vector<FontChoice> otherFaces;
  double capShare = 0;
  {
    const ScopedSelection selected(canvas.dc(), outlineFont.get());
    capShare = capitalShare(canvas.dc());
    const std::vector<WORD> own = glyphsOf(canvas.dc(), shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (own[i] == kNoGlyph) continue;
      glyphs[i] = {own[i], 0, outlineOfGlyph(canvas.dc(), own[i]).value_or(Shape{})};
    }
    // Signs of other faces take the chosen face's em: they stand as the system's fallback would show them.
    findInOtherFaces(canvas.dc(), choice, faceOf(canvas.dc()), shown, glyphs, otherFaces);
  }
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
  return canvas.copyInto(texture);
}
