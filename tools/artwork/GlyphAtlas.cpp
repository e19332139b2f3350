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
  // A glyph too wide for its cell (M, W) is first narrowed, down to 80 % of
  // its width, so that it keeps the height of its neighbours; only then shrunk.
  double narrowing = 1.0;
  const double naturalWidth = b.width() * scale * layout.squeezeX;
  if (naturalWidth > roomX) {
    narrowing = std::max(0.8, roomX / naturalWidth);
    if (naturalWidth * narrowing > roomX) scale = roomX / (b.width() * layout.squeezeX * narrowing);
  }

  const double scaleX = scale * layout.squeezeX * narrowing;
  const double centreX = left + cw * 0.5;
  const double offsetX = centreX - (b.minX + b.maxX) * 0.5 * scaleX;
  double offsetY;
  if (layout.placement == VerticalPlacement::Baseline) {
    offsetY = bottom + layout.baselineFromCellBottom * ch;
    // A glyph reaching far below the baseline (the underscore) moves up into the cell.
    offsetY += std::max(0.0, bottom + layout.marginPixels - (b.minY * scale + offsetY));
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

  // The halo fades out towards each cell's edge, so that no cell spills into
  // its neighbour and the edge texels (which bilinear filtering reaches) stay black.
  const Coverage halo = blurred(atlas, layout.glowSigmaPixels);
  const double cw = atlasCellWidth(layout), ch = atlasCellHeight(layout);
  for (int y = 0; y < layout.size; ++y)
    for (int x = 0; x < layout.size; ++x) {
      const int column = int(x / cw), row = int(y / ch);
      const double edgeDistance =
          std::min({x - std::floor(column * cw), std::ceil((column + 1) * cw) - 1 - x, y - std::floor(row * ch),
                    std::ceil((row + 1) * ch) - 1 - y});
      const float fade = float(std::clamp(edgeDistance / 3.0, 0.0, 1.0));
      float& v = atlas.at(x, y);
      v = std::max(v, std::min(1.0f, halo.at(x, y) * layout.glowStrength * fade));
    }
  return atlas;
}
