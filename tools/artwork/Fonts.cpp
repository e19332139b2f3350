#include "Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "FontPaths.h"
#include "GlyphAtlas.h"
#include "GlyphSets.h"
#include "render/BitmapFontLooks.h"

namespace {

// Smooth value noise on an integer lattice, from a fixed hash (same on every run).
double latticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double((h ^ (h >> 16)) & 0xFFFFu) / 65535.0;
}

double valueNoise(double x, double y, std::uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  double fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const double a = latticeValue(x0, y0, seed), b = latticeValue(x0 + 1, y0, seed);
  const double c = latticeValue(x0, y0 + 1, seed), d = latticeValue(x0 + 1, y0 + 1, seed);
  return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// A bitmap font's cells as the saver draws the signs beyond them too (render/BitmapFontLooks.h).
AtlasLayout layoutOf(const BitmapFontLook& look) {
  AtlasLayout layout;
  layout.size = look.textureSide;
  layout.pixelsPerUnit = look.capitalTexels;  // shape units: 1.0 the capital height
  layout.placement = VerticalPlacement::Baseline;
  layout.baselineFromCellBottom = look.baselineShare;
  layout.marginPixels = look.marginTexels;
  return layout;
}

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Wear on a printed face: worn pits inside the strokes, ragged edges and a
// few fine horizontal scuffs, all from fixed noise.
void distress(Coverage& map) {
  const Coverage soft = blurred(map, 1.6f);
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      float& v = map.at(x, y);
      if (v <= 0.0f) continue;
      const double pits = valueNoise(x / 3.2, y / 3.2, 7) * 0.6 + valueNoise(x / 9.0, y / 9.0, 11) * 0.4;
      const double pitMask = clamp01((pits - 0.66) * 7.0);
      // Near an edge (soft coverage well below 1) the wear bites deeper.
      const double edge = 1.0 - soft.at(x, y);
      const double ragged = clamp01((valueNoise(x / 1.7, y / 1.7, 23) - 0.9 + edge * 0.9) * 5.0) * clamp01(edge * 3.0);
      const double scuff = clamp01((valueNoise(x / 40.0, y / 1.2, 31) - 0.8) * 8.0);
      v = float(v * (1.0 - std::max({pitMask, ragged, scuff * 0.8})));
    }
}

}  // namespace

ArtImage drawMessageFont() {
  std::u32string table = fontCharacterTable();
  // Lower-case positions show the capitals.
  for (char32_t& c : table)
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';

  const AtlasLayout layout = layoutOf(kMessageFontLook);
  Coverage atlas = composeAtlas(glyphsFromFont(fonts::kDisplayBold, table, false), layout);
  distress(atlas);
  return whiteOnBlackWithAlpha(atlas);
}

ArtImage drawOverlayFont() {
  const AtlasLayout layout = layoutOf(kOverlayFontLook);
  return whiteOnBlackWithAlpha(composeAtlas(glyphsFromFont(fonts::kPlainSans, fontCharacterTable(), false), layout));
}
