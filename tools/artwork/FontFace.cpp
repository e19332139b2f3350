/*
 * Reads glyph outlines through FreeType and flattens their curves into polygons. For each glyph,
 * outline() loads it in font units and lets FreeType walk it, calling the four callbacks below
 * with a Flattener as user data. They scale points to em units and append them to the newest
 * contour, which outline() then tidies. A face that failed to open stays null, and the queries
 * then return an empty shape or zero.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "FreeTypeLibrary.h"

struct FontFace::Impl {
  FT_Face face = nullptr;
};

FontFace::FontFace(const std::string& path) : impl_(std::make_unique<Impl>()), path_(path) {
  if (FT_New_Face(freeTypeLibrary(), path.c_str(), 0, &impl_->face) != 0) impl_->face = nullptr;
}

FontFace::~FontFace() {
  if (impl_->face) FT_Done_Face(impl_->face);
}

bool FontFace::isOpen() const { return impl_->face != nullptr; }

namespace {

// Collects flattened contours while FreeType walks an outline.
struct Flattener {
  Shape shape;
  double unitsPerEm;
  double tolerance;
  // End of the last segment in em units, where the next curve starts; FreeType's callbacks pass
  // only the later points.
  Point2 current;

  Point2 toEm(const FT_Vector* v) const { return {v->x / unitsPerEm, v->y / unitsPerEm}; }

  // Pieces for a curve whose control polygon has the given length: the
  // deviation of a parabola piece shrinks with the square of its length.
  int pieces(double controlLength) const {
    // Control length 1 with tolerance 0.01 gives sqrt(12.5), about 3.5, so 4 pieces. The tolerance
    // must be above zero; 64 caps the point count.
    return std::clamp(int(std::ceil(std::sqrt(controlLength / (8.0 * tolerance)))), 1, 64);
  }

  void lineTo(Point2 p) {
    Contour& c = shape.contours.back();
    const Point2& last = c.back();
    // Skips a point that coincides with the previous one, so no zero-length edges arise. Needs a
    // contour already begun by moveTo.
    if (std::abs(last.x - p.x) > 1e-9 || std::abs(last.y - p.y) > 1e-9) c.push_back(p);
  }
};

Flattener* asFlattener(void* user) { return static_cast<Flattener*>(user); }

int moveTo(const FT_Vector* to, void* user) {
  Flattener* f = asFlattener(user);
  f->current = f->toEm(to);
  f->shape.contours.push_back({f->current});
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  Flattener* f = asFlattener(user);
  f->current = f->toEm(to);
  f->lineTo(f->current);
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Flattener* f = asFlattener(user);
  const Point2 p0 = f->current, p1 = f->toEm(control), p2 = f->toEm(to);
  const int n = f->pieces(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y));
  // Starts at 1 because p0 is already in the contour; the last step has t = 1 and lands on p2.
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1.0 - t;
    f->lineTo({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  f->current = p2;
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Flattener* f = asFlattener(user);
  const Point2 p0 = f->current, p1 = f->toEm(c1), p2 = f->toEm(c2), p3 = f->toEm(to);
  const int n = f->pieces(std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                          std::hypot(p3.x - p2.x, p3.y - p2.y));
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    f->lineTo({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  f->current = p3;
  return 0;
}

}  // namespace

Shape FontFace::outline(char32_t codePoint, double tolerance) const {
  if (!impl_->face) return {};
  const FT_UInt index = FT_Get_Char_Index(impl_->face, codePoint);
  // Index 0 means the font has no glyph for the code point. Without scaling, coordinates stay in
  // font units, so dividing by units_per_EM gives em units. Loading replaces the glyph held by the
  // face, so the points must be copied out before the next load.
  if (index == 0 || FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return {};
  if (impl_->face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

  Flattener flattener{{}, double(impl_->face->units_per_EM), tolerance, {}};
  const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  if (FT_Outline_Decompose(&impl_->face->glyph->outline, &funcs, &flattener) != 0) return {};

  // Drop the repeated closing point and degenerate contours.
  Shape result;
  for (Contour& c : flattener.shape.contours) {
    // lineTo compares only neighbouring points, so a closing point equal to the first is still
    // there.
    if (c.size() > 1 && std::abs(c.front().x - c.back().x) < 1e-9 && std::abs(c.front().y - c.back().y) < 1e-9)
      c.pop_back();
    if (c.size() >= 3) result.contours.push_back(std::move(c));
  }
  return result;
}

double FontFace::capHeight() const {
  if (!impl_->face) return 0.0;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(impl_->face, FT_SFNT_OS2));
  // The OS/2 table has sCapHeight only from version 2 on; otherwise the top of the letter H is
  // measured.
  if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return double(os2->sCapHeight) / impl_->face->units_per_EM;
  const Bounds2 h = outline(U'H', 0.01).bounds();
  return h.maxY;
}
