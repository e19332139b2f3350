/*
 * Composes 3-channel pictures for looking at textures. sheetOfTexture() resamples one texture,
 * tints it and blends it over a background; sideBySide() lays finished pictures out in a row, and
 * can take those sheets as input.
 */
#include "SheetPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GlyphAtlas.h"

ArtImage sheetOfTexture(const ArtImage& texture, double stretchX, int zoom, bool showGrid,
                        const SheetColours& colours) {
  // The stretched width is rounded before zooming, so the sheet's width is a whole multiple of
  // zoom.
  const int w = int(std::lround(texture.width * stretchX)) * zoom, h = texture.height * zoom;
  ArtImage sheet(w, h, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Bilinear sample, as the saver's texture filter does.
      const double u = (x + 0.5) / w * texture.width - 0.5, v = (y + 0.5) / h * texture.height - 0.5;
      // Pixel centres are mapped onto texel centres, so u can fall below 0 at the border: 4 texels
      // shown on 8 pixels give u = -0.25 at x = 0. The clamps then repeat the edge texel.
      const int x0 = std::clamp(int(std::floor(u)), 0, texture.width - 1), y0 = std::clamp(int(std::floor(v)), 0, texture.height - 1);
      const int x1 = std::min(x0 + 1, texture.width - 1), y1 = std::min(y0 + 1, texture.height - 1);
      const double fx = std::clamp(u - x0, 0.0, 1.0), fy = std::clamp(v - y0, 0.0, 1.0);
      double c[4];
      for (int k = 0; k < texture.channels; ++k) {
        auto ch = [&](int px, int py) { return double(texture.at(px, py)[k]); };
        c[k] = (ch(x0, y0) * (1 - fx) + ch(x1, y0) * fx) * (1 - fy) + (ch(x0, y1) * (1 - fx) + ch(x1, y1) * fx) * fy;
      }
      const double alpha = texture.channels == 4 ? c[3] / 255.0 : 1.0;
      std::uint8_t* d = sheet.at(x, y);
      for (int k = 0; k < 3; ++k) {
        // With fewer than 3 channels the first one serves as grey. In the default colours, white
        // at alpha 128 gives green 225 x 128/255 + 24 x 127/255, about 125.
        const double tinted = c[texture.channels >= 3 ? k : 0] / 255.0 * colours.glyph[k];
        d[k] = std::uint8_t(std::lround(tinted * alpha + colours.background[k] * (1 - alpha)));
      }
    }
  if (showGrid) {
    for (int c = 1; c < kAtlasColumns; ++c) {
      const int x = int(std::lround(double(w) * c / kAtlasColumns));
      // Every second pixel is set, which makes dotted lines; the outer border gets none.
      for (int y = 0; y < h; y += 2) std::fill_n(sheet.at(x, y), 3, std::uint8_t(90));
    }
    for (int r = 1; r < kAtlasRows; ++r) {
      const int y = int(std::lround(double(h) * r / kAtlasRows));
      for (int x = 0; x < w; x += 2) std::fill_n(sheet.at(x, y), 3, std::uint8_t(90));
    }
  }
  return sheet;
}

ArtImage sideBySide(const std::vector<ArtImage>& pictures, int gap) {
  // Widths 100 and 50 with gap 10 give 10 + 110 + 60 = 180. Shorter pictures align at the top, and
  // the grey fill shows below them.
  int w = gap, h = 0;
  for (const ArtImage& p : pictures) w += p.width + gap, h = std::max(h, p.height);
  ArtImage sheet(w, h + 2 * gap, 3);
  std::fill(sheet.pixels.begin(), sheet.pixels.end(), std::uint8_t(40));
  int x0 = gap;
  for (const ArtImage& p : pictures) {
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const std::uint8_t* s = p.at(x, y);
        std::uint8_t* d = sheet.at(x0 + x, gap + y);
        for (int k = 0; k < 3; ++k) d[k] = s[p.channels >= 3 ? k : 0];
      }
    x0 += p.width + gap;
  }
  return sheet;
}
