/*
 * Builds, measures and moves closed polygon contours held as plain point lists. The sense in which
 * a contour runs carries meaning, so rectangle and stroke build theirs counter-clockwise and
 * transformed keeps the sense through a mirroring. None of the member functions that return a
 * Shape changes the one it is called on; append does.
 */
#include "render/Shape.h"

#include <algorithm>
#include <cmath>

Bounds2 Shape::bounds() const {
  Bounds2 b;
  bool first = true;
  for (const Contour& c : contours)
    for (const Point2& p : c) {
      // The first point seeds the box; starting from the zeros would wrongly pull the origin into
      // a shape that lies away from it.
      if (first) {
        b = {p.x, p.y, p.x, p.y};
        first = false;
      }
      b.minX = std::min(b.minX, p.x);
      b.minY = std::min(b.minY, p.y);
      b.maxX = std::max(b.maxX, p.x);
      b.maxY = std::max(b.maxY, p.y);
    }
  return b;
}

void Shape::append(const Shape& other) {
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
}

Shape Shape::transformed(double scaleX, double scaleY, double offsetX, double offsetY) const {
  Shape result;
  for (const Contour& c : contours) {
    Contour t;
    t.reserve(c.size());
    for (const Point2& p : c) t.push_back({p.x * scaleX + offsetX, p.y * scaleY + offsetY});
    // One negative scale flips the sense of a contour, two only turn it by half a circle, hence
    // the test on the product.
    if (scaleX * scaleY < 0) std::reverse(t.begin(), t.end());
    result.contours.push_back(std::move(t));
  }
  return result;
}

Shape Shape::mirroredX() const {
  const Bounds2 b = bounds();
  // With bounds from 2 to 6 the offset is 8, so x = 2 lands on 6 and the bounds stay where they
  // were.
  return transformed(-1.0, 1.0, b.minX + b.maxX, 0.0);
}

double signedArea(const Contour& contour) {
  double area = 0.0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Point2& a = contour[i];
    const Point2& b = contour[(i + 1) % contour.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5;
}

Contour rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Contour stroke(Point2 a, Point2 b, double width, bool reachPast) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  const double h = width * 0.5;
  // The points must differ, as length is a divisor. From (0,0) to (4,0) with width 2 and
  // reachPast, the corners are (-1,-1), (5,-1), (5,1), (-1,1).
  const double nx = -dy / length * h, ny = dx / length * h;  // across, half width
  const double reach = reachPast ? h : 0.0;
  const double ux = dx / length * reach, uy = dy / length * reach;  // along
  return {{a.x - ux - nx, a.y - uy - ny},
          {b.x + ux - nx, b.y + uy - ny},
          {b.x + ux + nx, b.y + uy + ny},
          {a.x - ux + nx, a.y - uy + ny}};
}
