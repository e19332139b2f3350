#include "GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "ShapeRaster.h"

double atlasCellWidth(const AtlasLayout& layout) { return double(layout.size) / kAtlasColumns; }
double atlasCellHeight(const AtlasLayout& layout) { return double(layout.size) / kAtlasRows; }

Shape placedInCell(const Shape& shape, int cell, const AtlasLayout& layout) {
  if (shape.isEmpty()) return {};
  const double cw = atlasCellWidth(layout), ch = atlasCellHeight(layout);
  const double left = (cell % kAtlasColumns) * cw;
  const double bottom = layout.size - (cell / kAtlasColumns + 1) * ch;
  const Bounds2 b = shape.bounds();

  double scale = layout.pixelsPerUnit;
  const double roomX = cw - 2 * layout.marginPixels, roomY = ch - 2 * layout.marginPixels;
  if (b.width() * scale * layout.squeezeX > roomX) scale = roomX / (b.width() * layout.squeezeX);

  const double scaleX = scale * layout.squeezeX;
  const double centreX = left + cw * 0.5;
  const double offsetX = centreX - (b.minX + b.maxX) * 0.5 * scaleX;
  double offsetY;
  if (layout.placement == VerticalPlacement::Baseline) {
    offsetY = bottom + layout.baselineFromCellBottom * ch;
  } else {
    if (b.height() * scale > roomY) scale = roomY / b.height();
    offsetY = bottom + ch * 0.5 - (b.minY + b.maxY) * 0.5 * scale;
  }
  return shape.transformed(scaleX, scale, offsetX, offsetY);
}

Coverage composeAtlas(const std::vector<Shape>& cells, const AtlasLayout& layout) {
  Coverage atlas(layout.size, layout.size);
  for (int k = 0; k < kAtlasCells && k < int(cells.size()); ++k) fillShape(atlas, placedInCell(cells[k], k, layout));
  if (layout.glowStrength <= 0.0f) return atlas;

  const Coverage halo = blurred(atlas, layout.glowSigmaPixels);
  for (std::size_t i = 0; i < atlas.values.size(); ++i)
    atlas.values[i] = std::max(atlas.values[i], std::min(1.0f, halo.values[i] * layout.glowStrength));
  return atlas;
}
