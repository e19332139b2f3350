// The front and back faces of a solid glyph, seen straight on, cover exactly
// the ink of its outline: every built-in solid (full and far) and the solids
// of installed fonts, a Latin and a CJK face among them, rasterised and
// compared with the outline's own raster. Only pixels within the mesher's
// simplification tolerance of the outline (and a pixel) may differ: a
// triangle across a hole, or a hole filled in, shows as pixels far inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Artwork.h"
#include "FontFace.h"
#include "render/SlabMesher.h"
#include "render/Tessellator.h"

namespace {

// Pixels across the taller side of a glyph's bounds.
constexpr int kRasterSide = 160;

// The non-zero winding number of the shape at (x, y).
int windingAt(const Shape& shape, double x, double y) {
  int winding = 0;
  for (const Contour& c : shape.contours)
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Point2& a = c[i];
      const Point2& b = c[(i + 1) % c.size()];
      const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
      if (a.y <= y && b.y > y && side > 0) ++winding;
      if (a.y > y && b.y <= y && side < 0) --winding;
    }
  return winding;
}

double distanceToOutline(const Shape& shape, double x, double y) {
  double nearest = 1e300;
  for (const Contour& c : shape.contours)
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Point2& a = c[i];
      const Point2& b = c[(i + 1) % c.size()];
      const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
      const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
    }
  return nearest;
}

struct Cover {
  int inkPixels = 0;
  int strayPixels = 0;    // covered, far outside the ink (in a hole, say)
  int missingPixels = 0;  // ink left uncovered, far inside
  std::string worst;      // where the first stray or missing pixel lies
};

// The cover of one face: the triangles seen from +z (front) or from −z (back)
// with their positions in mesh units, against `outline` in the same units.
Cover coverOf(const ArtMesh& mesh, const Shape& outline, bool front, double tolerance) {
  const Bounds2 b = outline.bounds();
  const double pixel = std::max(b.width(), b.height()) / kRasterSide;
  const double allowed = tolerance + 1.5 * pixel;
  struct Triangle {
    double ax, ay, bx, by, cx, cy;
  };
  std::vector<Triangle> faceTriangles;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const float* p[3];
    for (int k = 0; k < 3; ++k) p[k] = &mesh.positions[3 * static_cast<std::size_t>(mesh.indices[i + k])];
    const double area = (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
    if (front ? area > 0 : area < 0) faceTriangles.push_back({p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1]});
  }
  Cover cover;
  const int across = static_cast<int>(std::ceil(b.width() / pixel)) + 4;
  const int up = static_cast<int>(std::ceil(b.height() / pixel)) + 4;
  for (int row = 0; row < up; ++row)
    for (int column = 0; column < across; ++column) {
      const double x = b.minX + (column - 1.5) * pixel, y = b.minY + (row - 1.5) * pixel;
      const bool ink = windingAt(outline, x, y) != 0;
      bool covered = false;
      for (const Triangle& t : faceTriangles) {
        const double d1 = (t.bx - t.ax) * (y - t.ay) - (t.by - t.ay) * (x - t.ax);
        const double d2 = (t.cx - t.bx) * (y - t.by) - (t.cy - t.by) * (x - t.bx);
        const double d3 = (t.ax - t.cx) * (y - t.cy) - (t.ay - t.cy) * (x - t.cx);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
          covered = true;
          break;
        }
      }
      cover.inkPixels += ink;
      if (ink == covered || distanceToOutline(outline, x, y) <= allowed) continue;
      (covered ? cover.strayPixels : cover.missingPixels) += 1;
      if (cover.worst.empty())
        cover.worst = std::string(covered ? "stray" : "missing") + " at (" + std::to_string(x) + ", " +
                      std::to_string(y) + ")";
    }
  return cover;
}

// The outline as extrudeSlab places it: scaled to mesh units and centred on
// the mesh (whose bounds are the simplified outline's, within the tolerance).
Shape placedOutline(const Shape& glyph, const ArtMesh& mesh, double height) {
  const Shape scaled = boundaryOf(glyph.transformed(height, height, 0.0, 0.0));
  const Bounds2 b = scaled.bounds();
  const std::array<float, 3> lo = mesh.boundsMin(), hi = mesh.boundsMax();
  return scaled.transformed(1.0, 1.0, (lo[0] + hi[0]) * 0.5 - (b.minX + b.maxX) * 0.5,
                            (lo[1] + hi[1]) * 0.5 - (b.minY + b.maxY) * 0.5);
}

void expectFacesCoverTheInk(const Shape& glyph, const SlabOptions& options, const std::string& name) {
  for (const bool far : {false, true}) {
    const SlabOptions used = far ? farSlabOptions(options) : options;
    const ArtMesh mesh = extrudeSlab(glyph, name, used);
    ASSERT_FALSE(mesh.indices.empty()) << name;
    const Shape outline = placedOutline(glyph, mesh, used.height);
    for (const bool front : {true, false}) {
      const Cover cover = coverOf(mesh, outline, front, used.tolerance);
      EXPECT_GT(cover.inkPixels, 0) << name;
      EXPECT_EQ(cover.strayPixels, 0) << name << (far ? " far" : "") << (front ? " front: " : " back: ") << cover.worst;
      EXPECT_EQ(cover.missingPixels, 0) << name << (far ? " far" : "") << (front ? " front: " : " back: ")
                                        << cover.worst;
    }
  }
}

// The solids the saver makes from an installed font ("Font..."): capitals 1.0, as effect/FontSigns.cpp has them.
constexpr SlabOptions kFontSlab{9.0, 2.5, -2.5, 35.0};

}  // namespace

TEST(SolidCover, EveryBuiltInSolidsFacesCoverItsOutlinesInk) {
  for (const SolidSet& set : solidSets())
    for (std::size_t i = 0; i < set.glyphs.size(); ++i)
      expectFacesCoverTheInk(set.glyphs[i], set.options, set.prefix + std::to_string(i));
}

TEST(SolidCover, InstalledFontsSolidsFacesCoverTheirOutlinesInk) {
  struct FontCase {
    const char* path;
    std::u32string signs;
  };
  const FontCase fonts[] = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", U"8B4O0A@&%gR$"},
      {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", U"8B4O0A@&%gR$"},
      {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", U"雨雪風雷電光影夢8B"},
  };
  for (const FontCase& font : fonts) {
    const FontFace face(font.path);
    ASSERT_TRUE(face.isOpen()) << font.path << " (scripts/install-deps.sh installs it)";
    for (const char32_t sign : font.signs) {
      const Shape outline = face.outline(sign, 0.0015);
      ASSERT_FALSE(outline.isEmpty()) << font.path << " U+" << std::hex << static_cast<unsigned>(sign);
      const double unit = 1.0 / face.capHeight();
      expectFacesCoverTheInk(outline.transformed(unit, unit, 0.0, 0.0), kFontSlab,
                             std::string(font.path) + " U+" + std::to_string(static_cast<unsigned>(sign)));
    }
  }
}
