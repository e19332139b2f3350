// Filled primitives broken into triangles: the corners OpenGL's rules give
// each kind, in drawing order, with every triangle turned the way its
// primitive is and ending with the primitive's last-named vertex.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "assets/MeshTriangles.h"

namespace {
using Triangle = std::array<std::uint32_t, 3>;

std::vector<Triangle> trianglesOf(PrimitiveKind kind, const std::vector<std::uint32_t>& indices) {
  std::vector<Triangle> triangles;
  forEachTriangle(kind, indices.data(), static_cast<std::int32_t>(indices.size()),
                  [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.push_back({a, b, c}); });
  return triangles;
}

// Twice the signed area on the plane: positive when counter-clockwise.
double turnOf(const Triangle& t, const std::vector<std::array<double, 2>>& at) {
  const auto& a = at[t[0]];
  const auto& b = at[t[1]];
  const auto& c = at[t[2]];
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}
}  // namespace

TEST(MeshTriangles, EachFilledKindGivesTheTrianglesOfOpenGLsRules) {
  struct Case {
    const char* name;
    PrimitiveKind kind;
    std::vector<std::uint32_t> indices;
    std::vector<Triangle> triangles;
  };
  const Case cases[] = {
      {"triangles, two spare entries", PrimitiveKind::Triangles, {4, 5, 6, 7, 8, 9, 1, 2}, {{4, 5, 6}, {7, 8, 9}}},
      {"strip: every other triangle swaps its first two", PrimitiveKind::TriangleStrip, {10, 11, 12, 13, 14},
       {{10, 11, 12}, {12, 11, 13}, {12, 13, 14}}},
      {"fan around the first entry", PrimitiveKind::TriangleFan, {7, 1, 2, 3, 4}, {{7, 1, 2}, {7, 2, 3}, {7, 3, 4}}},
      {"quads, three spare entries", PrimitiveKind::Quads, {0, 1, 2, 3, 4, 5, 6}, {{0, 1, 3}, {1, 2, 3}}},
      {"quad strip, one spare entry", PrimitiveKind::QuadStrip, {0, 1, 2, 3, 4, 5, 6},
       {{0, 1, 3}, {2, 0, 3}, {2, 3, 5}, {4, 2, 5}}},
      {"strip too short for a triangle", PrimitiveKind::TriangleStrip, {0, 1}, {}},
      {"quad strip too short for a quad", PrimitiveKind::QuadStrip, {0, 1, 2}, {}},
      {"points", PrimitiveKind::Points, {0, 1, 2, 3}, {}},
      {"lines", PrimitiveKind::Lines, {0, 1, 2, 3}, {}},
      {"line loop", PrimitiveKind::LineLoop, {0, 1, 2}, {}},
      {"none", PrimitiveKind::None, {0, 1, 2}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(trianglesOf(c.kind, c.indices), c.triangles) << c.name;
}

TEST(MeshTriangles, OnlyTrianglesAndQuadsCountAsFilled) {
  for (std::int32_t k = 0; k < kPrimitiveKindCount; ++k) {
    const auto kind = static_cast<PrimitiveKind>(k);
    EXPECT_EQ(isFilledPrimitiveKind(kind), k >= 5) << "kind " << k;
  }
}

// Vertices laid out so that OpenGL draws every primitive of each kind
// counter-clockwise: then every triangle must turn counter-clockwise too
// (culling depends on it), end with the vertex OpenGL takes a flat colour
// from, and together they must cover the primitives' area exactly once.
TEST(MeshTriangles, TrianglesKeepTheWindingAndCoverThePrimitives) {
  struct Case {
    const char* name;
    PrimitiveKind kind;
    std::vector<std::array<double, 2>> at;  // vertex i at at[i]; the indices are 0, 1, 2, ...
    double area;                            // of the primitives together
    std::vector<std::uint32_t> lastCorners;  // the flat-shading vertex of each primitive, per triangle
  };
  const Case cases[] = {
      // A strip of two unit squares along x, zigzagging top, bottom.
      {"strip", PrimitiveKind::TriangleStrip, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}, 2.0, {2, 3, 4, 5}},
      // A fan over a convex pentagon, counter-clockwise.
      {"fan", PrimitiveKind::TriangleFan, {{0, 0}, {2, 0}, {3, 1}, {1, 3}, {-1, 1}}, 7.0, {2, 3, 4}},
      // Two quads, each counter-clockwise from the lower left; the second not square.
      {"quads", PrimitiveKind::Quads, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {4, 0}, {4, 1}, {3, 2}}, 1.0 + 2.5,
       {3, 3, 7, 7}},
      // A quad strip of two unit squares along x: pairs top, bottom.
      {"quad strip", PrimitiveKind::QuadStrip, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}, 2.0, {3, 3, 5, 5}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> indices(c.at.size());
    for (std::uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
    const std::vector<Triangle> triangles = trianglesOf(c.kind, indices);
    ASSERT_EQ(triangles.size(), c.lastCorners.size()) << c.name;
    double area = 0.0;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
      const double turn = turnOf(triangles[t], c.at);
      EXPECT_GT(turn, 0.0) << c.name << " triangle " << t;
      area += std::abs(turn) / 2.0;
      EXPECT_EQ(triangles[t][2], c.lastCorners[t]) << c.name << " triangle " << t;
    }
    EXPECT_DOUBLE_EQ(area, c.area) << c.name;
  }
}
