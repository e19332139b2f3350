/*
 * Runs shapes through the GLU tessellator under the non-zero winding rule, either to get their
 * merged outline (boundaryOf) or to cut their inside into triangles (triangulate). run stores the
 * points, sets the callbacks for the wanted mode and feeds the contours; the callbacks collect
 * GLU's answer in a TessState. The two public functions then clean up that raw answer. Each call
 * has its own state and tessellator object, so nothing carries over from one to the next.
 */
#include "render/Tessellator.h"

#include "base/OpenGL.h"

#ifndef GLAPIENTRY  // Mesa's name for the callbacks' calling convention; Windows' headers call it APIENTRY
#define GLAPIENTRY APIENTRY
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>

namespace {

// GLU passes vertex data by pointer; the points live in a deque so that the
// pointers stay valid while the combine callback adds new ones.
struct TessVertex {
  GLdouble xyz[3];
  // The vertex's own position in the deque, which is also its position in Triangulation::points.
  std::uint32_t index;
};

struct TessState {
  std::deque<TessVertex> vertices;
  // boundary mode
  Shape boundary;
  // triangle mode
  std::vector<std::uint32_t> corners;
  bool failed = false;
};

using Callback = void(GLAPIENTRY*)();

// GLU calls this once for each outline loop in boundary mode; onBoundaryVertex relies on it, as it
// appends to the last contour.
void GLAPIENTRY onBegin(GLenum, void* user) {
  auto* s = static_cast<TessState*>(user);
  s->boundary.contours.emplace_back();
}
void GLAPIENTRY onBoundaryVertex(void* vertex, void* user) {
  auto* v = static_cast<TessVertex*>(vertex);
  static_cast<TessState*>(user)->boundary.contours.back().push_back({v->xyz[0], v->xyz[1]});
}
void GLAPIENTRY onTriangleVertex(void* vertex, void* user) {
  static_cast<TessState*>(user)->corners.push_back(static_cast<TessVertex*>(vertex)->index);
}
void GLAPIENTRY onBeginTriangles(GLenum, void*) {}
// Asking for edge flags makes GLU emit independent triangles only.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
// Called where edges cross or points coincide and GLU needs a vertex of its own. Its index is the
// count before the push: after 8 input points the first new one gets 8. Only the position matters
// here, so the neighbours and their weights are ignored.
void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user) {
  auto* s = static_cast<TessState*>(user);
  s->vertices.push_back({{coords[0], coords[1], 0.0}, std::uint32_t(s->vertices.size())});
  *out = &s->vertices.back();
}
void GLAPIENTRY onError(GLenum error, void* user) {
  std::fprintf(stderr, "tessellator: %s\n", reinterpret_cast<const char*>(gluErrorString(error)));
  static_cast<TessState*>(user)->failed = true;
}

void run(TessState& state, const Shape& shape, bool boundaryOnly) {
  GLUtesselator* tess = gluNewTess();
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, boundaryOnly ? GL_TRUE : GL_FALSE);
  // Fixes the plane and the side it is seen from; otherwise GLU would work out a normal from the
  // points, and the sense of the output could depend on the shape.
  gluTessNormal(tess, 0.0, 0.0, 1.0);
  // GLU takes callbacks of each kind as one plain function type, so the casts hide the real
  // signatures, which must match what GLU passes for that name. The _DATA kinds also get the
  // pointer given to gluTessBeginPolygon, here the state.
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(onCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(onError));
  if (boundaryOnly) {
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(onBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(onBoundaryVertex));
  } else {
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(onBeginTriangles));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(onTriangleVertex));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(onEdgeFlag));
  }
  // The input points of all contours go in first, so they keep the indices 0 upwards and the
  // combined ones follow. The loop below walks them in the same order with `next`.
  for (const Contour& c : shape.contours)
    for (const Point2& p : c) state.vertices.push_back({{p.x, p.y, 0.0}, std::uint32_t(state.vertices.size())});

  gluTessBeginPolygon(tess, &state);
  std::size_t next = 0;
  for (const Contour& c : shape.contours) {
    gluTessBeginContour(tess);
    for (std::size_t i = 0; i < c.size(); ++i, ++next) gluTessVertex(tess, state.vertices[next].xyz, &state.vertices[next]);
    gluTessEndContour(tess);
  }
  // GLU may hold the vertex pointers until this call and do its work here, so the state must
  // outlive it.
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
}

}  // namespace

Shape boundaryOf(const Shape& shape) {
  TessState state;
  run(state, shape, true);
  Shape result;
  for (Contour& c : state.boundary.contours) {
    // Drop points that repeat their predecessor and points on a straight line.
    Contour clean;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Point2& prev = c[(i + c.size() - 1) % c.size()];
      const Point2& p = c[i];
      const Point2& next = c[(i + 1) % c.size()];
      // The cross product is the product of both lengths times the sine of the bend, so dividing
      // out the lengths makes the test independent of scale. For (0,0), (1,0), (2,0) it is 0 and
      // the middle point goes.
      const double cross = (p.x - prev.x) * (next.y - p.y) - (p.y - prev.y) * (next.x - p.x);
      const double lengths = std::hypot(p.x - prev.x, p.y - prev.y) * std::hypot(next.x - p.x, next.y - p.y);
      if (lengths < 1e-18 || std::abs(cross) < 1e-9 * lengths) continue;
      clean.push_back(p);
    }
    // Fewer than three points enclose no area.
    if (clean.size() >= 3) result.contours.push_back(std::move(clean));
  }
  return result;
}

Triangulation triangulate(const Shape& shape) {
  TessState state;
  run(state, shape, false);
  Triangulation result;
  // Points that no triangle uses are kept too, since dropping them would shift the indices the
  // corners refer to.
  for (const TessVertex& v : state.vertices) result.points.push_back({v.xyz[0], v.xyz[1]});
  for (std::size_t i = 0; i + 2 < state.corners.size(); i += 3) {
    std::array<std::uint32_t, 3> t{state.corners[i], state.corners[i + 1], state.corners[i + 2]};
    const Point2 &a = result.points[t[0]], &b = result.points[t[1]], &c = result.points[t[2]];
    // Twice the signed area, positive when the corners run counter-clockwise.
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Slivers along a straight edge (where GLU split it) cover nothing; they
    // are judged against the longest side, as the single-precision mesh holds them.
    const double longest = std::max({std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - b.x, c.y - b.y),
                                     std::hypot(a.x - c.x, a.y - c.y)});
    // With a longest side of 10 the limit is 0.001, which drops triangles less than 0.0001 high
    // over that side.
    if (std::abs(area) < 1e-5 * longest * longest) continue;
    // Makes each kept triangle counter-clockwise: (0,0), (0,1), (1,0) gives -1 and becomes (0,0),
    // (1,0), (0,1).
    if (area < 0) std::swap(t[1], t[2]);
    result.triangles.push_back(t);
  }
  return result;
}
