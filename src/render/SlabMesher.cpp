#include "render/SlabMesher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/Tessellator.h"

namespace {

using Vec = std::array<double, 3>;

Vec edgeNormal(const Point2& a, const Point2& b) {
  // The solid lies to the left of each outline edge, so the outside is to the right.
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return {dy / l, -dx / l, 0.0};
}

// The outline moved `distance` into the solid, point for point (each point
// along the mitre of its two edges). Empty when that does not give a clean
// outline of the same layout: an edge turned round, a mitre too long, or
// contours that cross themselves or each other.
Shape insetOutline(const Shape& outline, double distance) {
  Shape inset;
  double signedSum = 0.0;
  for (const Contour& c : outline.contours) {
    const std::size_t n = c.size();
    Contour moved(n);
    for (std::size_t i = 0; i < n; ++i) {
      const Vec a = edgeNormal(c[(i + n - 1) % n], c[i]), b = edgeNormal(c[i], c[(i + 1) % n]);
      const double cosine = a[0] * b[0] + a[1] * b[1];
      if (cosine < -0.8) return {};  // a spike sharper than about 37 degrees
      const double scale = distance / (1.0 + cosine);
      moved[i] = {c[i].x - (a[0] + b[0]) * scale, c[i].y - (a[1] + b[1]) * scale};
    }
    for (std::size_t i = 0; i < n; ++i) {
      const Point2 &p = c[i], &q = c[(i + 1) % n], &mp = moved[i], &mq = moved[(i + 1) % n];
      if ((q.x - p.x) * (mq.x - mp.x) + (q.y - p.y) * (mq.y - mp.y) <= 0.0) return {};
    }
    signedSum += signedArea(moved);
    inset.contours.push_back(std::move(moved));
  }
  // A clean inset fills exactly the area its contours' signs add up to.
  double mergedSum = 0.0;
  const Shape merged = boundaryOf(inset);
  for (const Contour& c : merged.contours) mergedSum += signedArea(c);
  if (std::abs(mergedSum - signedSum) > 1e-6 * std::max(1.0, std::abs(signedSum))) return {};
  return inset;
}

// One band of quads along a contour, from ring `lower` at z0 to ring `upper`
// at z1 (point i of one facing point i of the other), normals leaning by
// `lean` towards +z (0 for an upright wall). At a gentle bend the two quads
// meeting there share their vertices and an averaged normal; at a sharp
// corner each keeps its own.
void addBand(ArtMesh& mesh, const Contour& outlineRing, const Contour& lower, double z0, const Contour& upper,
             double z1, double lean, double cosCrease) {
  const std::size_t n = outlineRing.size();
  std::vector<Vec> normals(n);  // of the quad from point i to point i + 1
  for (std::size_t i = 0; i < n; ++i) {
    const Vec e = edgeNormal(outlineRing[i], outlineRing[(i + 1) % n]);
    normals[i] = {e[0], e[1], lean};
  }
  // Vertices at point i: [0] for the quad ending there, [1] for the quad starting there.
  std::vector<std::array<std::uint32_t, 2>> bottom(n), top(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec& before = normals[(i + n - 1) % n];
    const Vec& after = normals[i];
    const Point2 &p = lower[i], &q = upper[i];
    if (before[0] * after[0] + before[1] * after[1] >= cosCrease) {
      const Vec shared{before[0] + after[0], before[1] + after[1], before[2] + after[2]};
      bottom[i][0] = bottom[i][1] = mesh.addVertex({p.x, p.y, z0}, shared);
      top[i][0] = top[i][1] = mesh.addVertex({q.x, q.y, z1}, shared);
    } else {
      bottom[i] = {mesh.addVertex({p.x, p.y, z0}, before), mesh.addVertex({p.x, p.y, z0}, after)};
      top[i] = {mesh.addVertex({q.x, q.y, z1}, before), mesh.addVertex({q.x, q.y, z1}, after)};
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const std::uint32_t v0 = bottom[i][1], v1 = bottom[j][0], v2 = top[j][0], v3 = top[i][1];
    mesh.indices.insert(mesh.indices.end(), {v0, v1, v2, v0, v2, v3});
  }
}

// Drops outline points that stray less than `tolerance` from the line
// through their neighbours (Douglas-Peucker on each closed contour), so that
// the solids keep their shape with fewer vertices than the textures' outlines.
Contour simplified(const Contour& c, double tolerance) {
  const std::size_t n = c.size();
  if (n <= 4) return c;
  std::vector<bool> keep(n, false);
  // Split the ring at its first point and the point farthest from it.
  std::size_t far = 0;
  double farthest = -1.0;
  for (std::size_t i = 1; i < n; ++i) {
    const double d = std::hypot(c[i].x - c[0].x, c[i].y - c[0].y);
    if (d > farthest) farthest = d, far = i;
  }
  keep[0] = keep[far] = true;
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, far}, {far, n}};
  while (!spans.empty()) {
    const auto [a, b] = spans.back();
    spans.pop_back();
    const Point2& pa = c[a];
    const Point2& pb = c[b % n];
    const double lx = pb.x - pa.x, ly = pb.y - pa.y, l = std::hypot(lx, ly);
    std::size_t worst = 0;
    double worstDistance = tolerance;
    for (std::size_t i = a + 1; i < b; ++i) {
      const double d = l > 0 ? std::abs((c[i].x - pa.x) * ly - (c[i].y - pa.y) * lx) / l
                             : std::hypot(c[i].x - pa.x, c[i].y - pa.y);
      if (d > worstDistance) worstDistance = d, worst = i;
    }
    if (worst != 0) {
      keep[worst] = true;
      spans.push_back({a, worst});
      spans.push_back({worst, b});
    }
  }
  Contour result;
  for (std::size_t i = 0; i < n; ++i)
    if (keep[i]) result.push_back(c[i]);
  return result.size() >= 3 ? result : c;
}

}  // namespace

ArtMesh extrudeSlab(const Shape& shape, const std::string& name, const SlabOptions& options) {
  ArtMesh mesh;
  mesh.name = name;
  if (shape.isEmpty()) return mesh;

  Shape scaled = shape.transformed(options.height, options.height, 0.0, 0.0);
  for (Contour& c : scaled.contours) c = simplified(c, options.tolerance);
  // Centred on the outline as the mesh holds it (simplifying may drop an extreme point).
  const Shape merged = boundaryOf(scaled);
  const Bounds2 b = merged.bounds();
  const Shape outline = merged.transformed(1.0, 1.0, -(b.minX + b.maxX) * 0.5, -(b.minY + b.maxY) * 0.5);
  const double cosCrease = std::cos(options.creaseDegrees * std::numbers::pi / 180.0);

  double chamfer = options.chamfer;
  Shape inset;
  for (; chamfer > 0.05; chamfer *= 0.5)
    if (!(inset = insetOutline(outline, chamfer)).isEmpty()) break;
  if (inset.isEmpty()) {
    chamfer = 0.0;
    inset = outline;
  }

  // Front (+z) and back (-z) faces over the inset, one vertex per point each.
  const Triangulation faces = triangulate(inset);
  std::vector<std::uint32_t> front(faces.points.size()), back(faces.points.size());
  for (std::size_t i = 0; i < faces.points.size(); ++i) {
    const Point2& p = faces.points[i];
    front[i] = mesh.addVertex({p.x, p.y, options.frontZ}, {0, 0, 1});
    back[i] = mesh.addVertex({p.x, p.y, options.backZ}, {0, 0, -1});
  }
  for (const auto& t : faces.triangles) {
    mesh.indices.insert(mesh.indices.end(), {front[t[0]], front[t[1]], front[t[2]]});
    mesh.indices.insert(mesh.indices.end(), {back[t[0]], back[t[2]], back[t[1]]});
  }

  // The chamfers from the faces to the walls, then the walls along the
  // outline: a glyph is drawn in one depth layer where the first surface drawn
  // at a pixel keeps it, and seen from in front (or behind) its face and
  // chamfers are never hidden by its walls, while the walls of a hole or a
  // hollow reach behind them.
  const double wallFront = options.frontZ - chamfer, wallBack = options.backZ + chamfer;
  if (chamfer > 0.0)
    for (std::size_t k = 0; k < outline.contours.size(); ++k) {
      const Contour& c = outline.contours[k];
      addBand(mesh, c, c, wallFront, inset.contours[k], options.frontZ, 1.0, cosCrease);
      addBand(mesh, c, inset.contours[k], options.backZ, c, wallBack, -1.0, cosCrease);
    }
  for (const Contour& c : outline.contours) addBand(mesh, c, c, wallBack, c, wallFront, 0.0, cosCrease);

  // Planar texture coordinates over the front, for tools that show them.
  const auto lo = mesh.boundsMin(), hi = mesh.boundsMax();
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    mesh.texCoords.push_back((mesh.positions[3 * i] - lo[0]) / (hi[0] - lo[0]));
    mesh.texCoords.push_back((mesh.positions[3 * i + 1] - lo[1]) / (hi[1] - lo[1]));
  }
  return mesh;
}

SlabOptions farSlabOptions(const SlabOptions& full) {
  SlabOptions options = full;
  options.chamfer = 0.0;
  options.tolerance = std::max(full.tolerance, kSlabChamfer);
  return options;
}
