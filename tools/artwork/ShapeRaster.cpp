/*
 * Converts the merged outline of a shape to FreeType's fixed-point form and has the rasteriser
 * return coverage as horizontal spans through a callback, with no bitmap in between. The callback
 * finds the target map through the user pointer, which refers to a local of the caller that
 * outlives the render call. Spans are merged into what the map already holds.
 */
#include "ShapeRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "FreeTypeLibrary.h"
#include "render/Tessellator.h"

namespace {

struct SpanTarget {
  Coverage* map;
};

void takeSpans(int y, int count, const FT_Span* spans, void* user) {
  Coverage& map = *static_cast<SpanTarget*>(user)->map;
  // FreeType's y grows upwards while map rows grow downwards: in a map 64 high, y = 0 lands in row
  // 63.
  const int row = map.height - 1 - y;
  if (row < 0 || row >= map.height) return;
  for (int i = 0; i < count; ++i) {
    const float value = spans[i].coverage / 255.0f;
    for (int x = spans[i].x; x < spans[i].x + spans[i].len; ++x)
      if (x >= 0 && x < map.width) map.at(x, row) = std::max(map.at(x, row), value);
  }
}

}  // namespace

void fillShape(Coverage& target, const Shape& shape) {
  // Overlapping contours would count twice in the edge pixels they share, so
  // the rasteriser is given the merged outline.
  const Shape outlineShape = boundaryOf(shape);
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  for (const Contour& c : outlineShape.contours) {
    if (c.size() < 3) continue;
    for (const Point2& p : c) {
      // Outline coordinates are in 1/64 pixel, so 1.5 becomes 96.
      points.push_back({FT_Pos(std::lround(p.x * 64.0)), FT_Pos(std::lround(p.y * 64.0))});
      tags.push_back(FT_CURVE_TAG_ON);
    }
    // FreeType wants each contour's last point index: contours of 4 and 3 points give 3 and 6.
    ends.push_back(short(points.size() - 1));
  }
  if (points.empty()) return;

  FT_Outline outline{};
  outline.n_points = short(points.size());
  outline.n_contours = short(ends.size());
  outline.points = points.data();
  outline.tags = tags.data();
  outline.contours = ends.data();
  outline.flags = FT_OUTLINE_NONE;

  SpanTarget spanTarget{&target};
  FT_Raster_Params params{};
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = takeSpans;
  params.user = &spanTarget;
  params.clip_box = {0, 0, target.width, target.height};
  FT_Outline_Render(freeTypeLibrary(), &outline, &params);
}
