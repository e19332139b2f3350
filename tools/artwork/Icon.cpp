#include "Icon.h"

#include <algorithm>
#include <cmath>

#include "GlyphSets.h"
#include "ShapeRaster.h"

namespace {

struct Column {
  double x;        // centre, as a fraction of the tile
  double headY;    // centre of the bright head, fraction from the top
  int firstSign;   // index into the first set's solid glyphs
  int length;      // signs in the column, head included
};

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
  const bool small = size <= 32;
  const std::vector<Column> columns =
      small ? std::vector<Column>{{0.5, 0.62, 0, size <= 16 ? 1 : 2}}
            : std::vector<Column>{{0.24, 0.78, 3, 4}, {0.52, 0.56, 7, 3}, {0.79, 0.86, 14, 4}};
  const double signHeight = size * (small ? (size <= 16 ? 0.62 : 0.40) : 0.2);
  const double pitch = signHeight * 1.3;

  const Coverage background = tile(size);
  ArtImage icon(size, size, 4);
  std::vector<double> glyphLight(std::size_t(size) * size, 0.0), headLight(std::size_t(size) * size, 0.0);
  for (const Column& col : columns)
    for (int k = 0; k < col.length; ++k) {
      const Shape& sign = signs[(col.firstSign + k) % signs.size()];
      const Bounds2 b = sign.bounds();
      const double scale = signHeight / std::max(b.height(), b.width() * 1.1);
      const double cx = col.x * size, cy = size - (col.headY * size - k * pitch);  // y up
      Coverage cover(size, size);
      fillShape(cover, sign.transformed(scale, scale, cx - (b.minX + b.maxX) / 2 * scale, cy - (b.minY + b.maxY) / 2 * scale));
      const double brightness = k == 0 ? 1.0 : 0.85 - 0.55 * k / col.length;
      for (std::size_t i = 0; i < cover.values.size(); ++i) {
        (k == 0 ? headLight : glyphLight)[i] = std::max((k == 0 ? headLight : glyphLight)[i], cover.values[i] * brightness);
      }
    }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::size_t i = std::size_t(y) * size + x;
      // Background: deep green, lighter towards the top.
      const double t = double(y) / size;
      double c[3] = {4 + 6 * (1 - t), 34 + 22 * (1 - t), 14 + 8 * (1 - t)};
      const double g = glyphLight[i], h = headLight[i];
      const double green[3] = {100, 225, 117}, mint[3] = {225, 255, 232};
      for (int k = 0; k < 3; ++k) c[k] = c[k] * (1 - g) + green[k] * g, c[k] = c[k] * (1 - h) + mint[k] * h;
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
