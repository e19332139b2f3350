// Finding a face for each sign through GDI: the chosen face's own glyphs,
// then the other installed faces, each through its own character map (which
// also answers for signs beyond the first plane, where GetGlyphIndicesW,
// mapping UTF-16 units one by one, cannot); outlines from GetGlyphOutlineW
// (cubic Béziers, unhinted, at a large size).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "base/ScopedHandles.h"
#include "base/UnicodeText.h"
#include "effect/FontCharacterMap.h"
#include "effect/FontFallback.h"

namespace {

// Outline curves are split until no piece strays more than this many em
// units, as the built-in glyphs are.
constexpr double kCurveTolerance = 0.0015;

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

}  // namespace

GdiObjectHandle createSignFont(const FontChoice& choice, int pixelHeight) { return createFont(choice, pixelHeight); }

std::optional<FoundSigns> findSignGlyphs(DeviceContext dc, const FontChoice& choice, const std::u32string& signs) {
  const ScopedGdiObject outlineFont(createFont(choice, kOutlineEm));
  if (!outlineFont.isOpen()) return std::nullopt;
  FoundSigns found;
  found.glyphs.resize(signs.size());
  const ScopedSelection selected(dc, outlineFont.get());
  found.capitalShare = capitalShare(dc);
  found.chosenFace = faceOf(dc);
  const std::vector<WORD> own = glyphsOf(dc, signs);
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (own[i] == kNoGlyph) continue;
    found.glyphs[i] = {own[i], 0, outlineOfGlyph(dc, own[i]).value_or(Shape{})};
  }
  // Signs of other faces take the chosen face's em: they stand as the system's fallback would show them.
  findInOtherFaces(dc, choice, found.chosenFace, signs, found.glyphs, found.otherFaces);
  return found;
}

SignCanvas::SignCanvas(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  if (!dc_.get()) return;
  const HDC dc = dc_.get();
  bitmap_.reset(CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
  if (!bitmap_.isOpen()) {
    bits_ = nullptr;
    return;
  }
  selection_.emplace(dc_.get(), bitmap_.get());
  clear();
  SetGraphicsMode(dc, GM_ADVANCED);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
}

void SignCanvas::clear() {
  if (bits_) std::memset(bits_, 0, static_cast<std::size_t>(width_) * height_ * 4);
}

void SignCanvas::flush() const { GdiFlush(); }
