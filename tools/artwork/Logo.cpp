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
  const double gap = 0.22, spaceWidth = 0.45;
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
  fillShape(letters, lettering(34.0, 232.0));
  const Coverage halo = blurred(letters, 3.0f);

  ArtImage logo(kWidth, kHeight, 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Letters run from pale mint at the top to the rain's green at the foot,
      // inside a dark green halo that keeps them readable over the rain.
      const double t = std::clamp((y - 15.0) / 34.0, 0.0, 1.0);
      const double letter[3] = {235 - 135 * t, 255 - 30 * t, 240 - 123 * t};
      const double haloColour[3] = {10, 60, 20};
      const double l = letters.at(x, y);
      const double h = std::min(1.0, halo.at(x, y) * 1.6) * 0.85;
      const double alpha = l + (1 - l) * h;
      std::uint8_t* p = logo.at(x, y);
      for (int k = 0; k < 3; ++k)
        p[k] = alpha > 0 ? std::uint8_t(std::lround((l * letter[k] + (1 - l) * h * haloColour[k]) / alpha)) : 0;
      p[3] = toByte(float(alpha));
    }
  return logo;
}
