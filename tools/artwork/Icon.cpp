#include "Icon.h"

#include <algorithm>
#include <cmath>

#include "GlyphSets.h"
#include "ShapeRaster.h"

namespace {

struct Column {
  double x;       // centre, as a fraction of the tile
  double headY;   // centre of the bright head, fraction from the top
  int firstSign;  // index into the first set's solid glyphs (the head's sign)
  int length;     // signs in the column, head included
};

struct IconLayout {
  std::vector<Column> columns;
  double signHeight;  // fraction of the tile
  double pitch;       // distance between signs, fraction of the tile
};

// Fewer and larger signs as the icon gets smaller, so that each size reads.
IconLayout layoutFor(int size) {
  if (size <= 16) return {{{0.5, 0.52, 6, 1}}, 0.62, 0.0};
  if (size <= 32) return {{{0.30, 0.70, 6, 2}, {0.72, 0.42, 10, 2}}, 0.34, 0.40};
  return {{{0.21, 0.58, 6, 3}, {0.50, 0.80, 0, 4}, {0.79, 0.40, 10, 2}}, 0.19, 0.245};
}

// Coverage of a rounded square filling the picture (corner radius 18 %).
Coverage tile(int size) {
  const double r = size * 0.18, e = size;
  Shape s;
  Contour c;
  const int steps = 12;
  const double corners[4][3] = {{e - r, r, -90}, {e - r, e - r, 0}, {r, e - r, 90}, {r, r, 180}};
  for (const auto& corner : corners)
    for (int i = 0; i <= steps; ++i) {
      const double a = (corner[2] + 90.0 * i / steps) * M_PI / 180.0;
      c.push_back({corner[0] + r * std::cos(a), corner[1] + r * std::sin(a)});
    }
  s.contours.push_back(c);
  Coverage cover(size, size);
  fillShape(cover, s);
  return cover;
}

}  // namespace

ArtImage drawIconImage(int size) {
  const std::vector<Shape> signs = firstStylisedSet().solidGlyphs;
  const IconLayout layout = layoutFor(size);
  const double signHeight = layout.signHeight * size, pitch = layout.pitch * size;

  Coverage tail(size, size), head(size, size);
  for (const Column& col : layout.columns)
    for (int k = 0; k < col.length; ++k) {
      const Shape& sign = signs[(col.firstSign + k * 5) % signs.size()];
      const Bounds2 b = sign.bounds();
      const double scale = signHeight / std::max(b.height(), b.width());
      const double cx = col.x * size, cy = size * (1.0 - col.headY) + k * pitch;  // y up
      Coverage cover(size, size);
      fillShape(cover, sign.transformed(scale, scale, cx - (b.minX + b.maxX) / 2 * scale,
                                        cy - (b.minY + b.maxY) / 2 * scale));
      // The tail fades towards the top, as a stream does.
      const float brightness = k == 0 ? 1.0f : float(0.8 - 0.6 * (k - 1) / std::max(1, col.length - 1));
      Coverage& target = k == 0 ? head : tail;
      for (std::size_t i = 0; i < cover.values.size(); ++i)
        target.values[i] = std::max(target.values[i], cover.values[i] * brightness);
    }
  const Coverage glow = blurred(head, float(size) / 40.0f + 0.5f);
  const Coverage background = tile(size);

  ArtImage icon(size, size, 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Deep green tile, a little lighter at the top.
      const double t = double(y) / size;
      double c[3] = {3 + 5 * (1 - t), 28 + 20 * (1 - t), 10 + 8 * (1 - t)};
      const double green[3] = {100, 225, 117}, mint[3] = {225, 255, 232};
      const double g = tail.at(x, y), h = head.at(x, y), halo = std::min(1.0f, glow.at(x, y) * 0.9f) * 0.5;
      for (int k = 0; k < 3; ++k) {
        c[k] += (green[k] - c[k]) * halo;
        c[k] += (green[k] - c[k]) * g;
        c[k] += (mint[k] - c[k]) * h;
      }
      std::uint8_t* p = icon.at(x, y);
      for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0, 255.0)));
      p[3] = toByte(background.at(x, y));
    }
  return icon;
}

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A 32-bit bottom-up BGRA bitmap with its AND mask, as icon resources hold them.
std::vector<std::uint8_t> iconBitmap(const ArtImage& image) {
  std::vector<std::uint8_t> out;
  const int w = image.width, h = image.height;
  const int maskRowBytes = ((w + 31) / 32) * 4;
  put32(out, 40);
  put32(out, std::uint32_t(w));
  put32(out, std::uint32_t(h * 2));  // colour and mask
  put16(out, 1);
  put16(out, 32);
  put32(out, 0);
  put32(out, std::uint32_t(w * h * 4 + maskRowBytes * h));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = image.at(x, y);
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRowBytes, 0);
    for (int x = 0; x < w; ++x)
      if (image.at(x, y)[3] == 0) row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodeIcon(const std::vector<ArtImage>& images) {
  std::vector<std::vector<std::uint8_t>> blobs;
  for (const ArtImage& image : images) blobs.push_back(image.width >= 256 ? encodePng(image) : iconBitmap(image));
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // icon
  put16(out, unsigned(images.size()));
  std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(std::uint8_t(images[i].width >= 256 ? 0 : images[i].width));
    out.push_back(std::uint8_t(images[i].height >= 256 ? 0 : images[i].height));
    out.push_back(0);
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, std::uint32_t(blobs[i].size()));
    put32(out, offset);
    offset += std::uint32_t(blobs[i].size());
  }
  for (const auto& b : blobs) out.insert(out.end(), b.begin(), b.end());
  return out;
}
