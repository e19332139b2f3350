// Filled 2D shapes: closed polygon contours filled by the non-zero winding
// rule, y pointing up. Every piece of artwork that is a glyph (font glyphs,
// designed signs, pixel figures, the logo's letters) is one of these, so the
// texture and the solid mesh of a glyph come from the same outline.
#pragma once
#include <vector>

struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

using Contour = std::vector<Point2>;  // closed; the last point joins the first

struct Bounds2 {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

struct Shape {
  std::vector<Contour> contours;

  bool isEmpty() const { return contours.empty(); }
  Bounds2 bounds() const;  // all zero for an empty shape
  void append(const Shape& other);
  // x' = x * scaleX + offsetX, y' = y * scaleY + offsetY; a negative product of
  // the scales mirrors the shape and the contours are reversed to keep their sense.
  Shape transformed(double scaleX, double scaleY, double offsetX, double offsetY) const;
  Shape mirroredX() const;  // mirrored about the vertical axis through its centre
};

// Signed area of a contour: positive when it runs counter-clockwise.
double signedArea(const Contour& contour);

// An axis-aligned rectangle, counter-clockwise.
Contour rectangle(double x0, double y0, double x1, double y1);
// A straight stroke of the given width from a to b; with reachPast its square
// ends reach past both points by half the width (so strokes meet without gaps).
Contour stroke(Point2 a, Point2 b, double width, bool reachPast = true);
