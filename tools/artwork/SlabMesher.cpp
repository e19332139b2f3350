#include "SlabMesher.h"

#include <cmath>

#include "Tessellator.h"

namespace {

using Vec = std::array<double, 3>;

Vec edgeNormal(const Point2& a, const Point2& b) {
  // The solid lies to the left of each outline edge, so the outside is to the right.
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return {dy / l, -dx / l, 0.0};
}

}  // namespace

ArtMesh extrudeSlab(const Shape& shape, const std::string& name, const SlabOptions& options) {
  ArtMesh mesh;
  mesh.name = name;
  if (shape.isEmpty()) return mesh;

  const Bounds2 b = shape.bounds();
  const double cx = (b.minX + b.maxX) * 0.5, cy = (b.minY + b.maxY) * 0.5;
  const Shape outline = boundaryOf(shape.transformed(options.height, options.height, -cx * options.height,
                                                      -cy * options.height));
  const Triangulation faces = triangulate(outline);
  const double cosCrease = std::cos(options.creaseDegrees * M_PI / 180.0);

  // Front (+z) and back (-z) faces, one vertex per outline point each.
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

  // Walls: one quad per outline edge.
  for (const Contour& c : outline.contours) {
    const std::size_t n = c.size();
    std::vector<Vec> normals(n);
    for (std::size_t i = 0; i < n; ++i) normals[i] = edgeNormal(c[i], c[(i + 1) % n]);
    // The normal a wall uses at a corner: shared with the neighbouring wall
    // when the bend is gentle, its own otherwise.
    auto cornerNormal = [&](std::size_t edge, std::size_t neighbour) {
      const Vec& a = normals[edge];
      const Vec& o = normals[neighbour];
      if (a[0] * o[0] + a[1] * o[1] < cosCrease) return a;
      return Vec{a[0] + o[0], a[1] + o[1], 0.0};
    };
    for (std::size_t i = 0; i < n; ++i) {
      const Point2& p = c[i];
      const Point2& q = c[(i + 1) % n];
      const Vec np = cornerNormal(i, (i + n - 1) % n), nq = cornerNormal(i, (i + 1) % n);
      const std::uint32_t v0 = mesh.addVertex({p.x, p.y, options.backZ}, np);
      const std::uint32_t v1 = mesh.addVertex({q.x, q.y, options.backZ}, nq);
      const std::uint32_t v2 = mesh.addVertex({q.x, q.y, options.frontZ}, nq);
      const std::uint32_t v3 = mesh.addVertex({p.x, p.y, options.frontZ}, np);
      mesh.indices.insert(mesh.indices.end(), {v0, v1, v2, v0, v2, v3});
    }
  }

  // Planar texture coordinates over the front, for tools that show them.
  const auto lo = mesh.boundsMin(), hi = mesh.boundsMax();
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    mesh.texCoords.push_back((mesh.positions[3 * i] - lo[0]) / (hi[0] - lo[0]));
    mesh.texCoords.push_back((mesh.positions[3 * i + 1] - lo[1]) / (hi[1] - lo[1]));
  }
  return mesh;
}
