#include <algorithm>
#include <cmath>

#include "FontFace.h"
#include "FontPaths.h"
#include "Pictures.h"
#include "ShapeRaster.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 64;

// The name set in spaced capitals, stretched wide, centred in the picture.
Shape lettering(double capPixels, double widthPixels) {
  const FontFace face(fonts::kLogoBold);
  const char32_t* text = U"GLYPH RAIN";
  const double unit = 1.0 / face.capHeight();
  const double gap = 0.22, spaceWidth = 0.85;  // in capital heights
  Shape line;
  double pen = 0.0;
  for (const char32_t* c = text; *c; ++c) {
    if (*c == U' ') {
      pen += spaceWidth;
      continue;
    }
    const Shape g = face.outline(*c, 0.0005).transformed(unit, unit, 0.0, 0.0);
    const Bounds2 b = g.bounds();
    line.append(g.transformed(1.0, 1.0, pen - b.minX, 0.0));
    pen += b.width() + gap;
  }
  const Bounds2 b = line.bounds();
  const double sx = widthPixels / b.width();
  return line.transformed(sx, capPixels, (kWidth - widthPixels) / 2 - b.minX * sx, (kHeight - capPixels) / 2);
}

}  // namespace

ArtImage drawLogo() {
  Coverage letters(kWidth, kHeight);
  fillShape(letters, lettering(36.0, 236.0));
  const Coverage halo = blurred(letters, 3.5f);
  // The letters are embossed: a softened copy of them is a height field, lit
  // from the upper left, so each stroke reads as a rounded, polished bar.
  const Coverage height = blurred(letters, 1.6f);

  ArtImage logo(kWidth, kHeight, 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      auto h = [&](int px, int py) { return double(height.at(std::clamp(px, 0, kWidth - 1), std::clamp(py, 0, kHeight - 1))); };
      const double dx = (h(x + 1, y) - h(x - 1, y)) * 2.0, dy = (h(x, y + 1) - h(x, y - 1)) * 2.0;
      // Normal of the height field (rows grow downwards), light from the upper left.
      const double nx = -dx, ny = dy, nz = 1.0, nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      const double lx = -0.45, ly = 0.55, lz = 0.70;
      const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / nl);
      const double hz = (lz + 1.0), hl = std::sqrt(lx * lx + ly * ly + hz * hz);  // half vector to a viewer on +z
      const double specular = std::pow(std::max(0.0, (nx * lx + ny * ly + nz * hz) / (nl * hl)), 24.0);
      // Pale mint at the top running into the rain's green at the foot.
      const double t = std::clamp((y - 12.0) / 40.0, 0.0, 1.0);
      const double base[3] = {215 - 125 * t, 255 - 35 * t, 225 - 110 * t};
      const double haloColour[3] = {8, 70, 24};
      const double l = letters.at(x, y);
      const double glow = std::min(1.0, halo.at(x, y) * 1.5) * 0.8;
      const double alpha = l + (1 - l) * glow;
      std::uint8_t* p = logo.at(x, y);
      for (int k = 0; k < 3; ++k) {
        const double lit = std::min(255.0, base[k] * (0.45 + 0.65 * diffuse) + 255.0 * 0.55 * specular);
        p[k] = alpha > 0 ? std::uint8_t(std::lround((l * lit + (1 - l) * glow * haloColour[k]) / alpha)) : 0;
      }
      p[3] = toByte(float(alpha));
    }
  return logo;
}
