// Polygon work through GLU's tessellator: the union outline of a shape and
// its triangulation, holes included (non-zero winding throughout).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "render/Shape.h"

// The outline of the filled area: outer contours counter-clockwise, holes
// clockwise, overlaps merged; repeated points and points on a straight line dropped.
Shape boundaryOf(const Shape& shape);

struct Triangulation {
  std::vector<Point2> points;
  std::vector<std::array<std::uint32_t, 3>> triangles;  // counter-clockwise
};

// Triangles covering the filled area of `shape`.
Triangulation triangulate(const Shape& shape);
