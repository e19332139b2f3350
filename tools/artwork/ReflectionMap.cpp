// The reflection map is rendered by inverting OpenGL's sphere mapping: each
// texel of the ball has a normal, the view ray (0, 0, -1) reflects about it,
// and the reflected ray looks up the surrounding room.
#include <algorithm>
#include <cmath>

#include "Pictures.h"

namespace {

constexpr int kSize = 256;
constexpr int kSamples = 4;  // per axis, per texel

double smoothstep(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Brightness of a grid of square light panels on the plane at distance 1,
// faded to its average far away where the panels would only alias.
double panels(double u, double v, double period, double size, double distance) {
  auto inside = [&](double w) {
    const double f = w / period - std::floor(w / period);
    return smoothstep(0.0, 0.02, f) * (1.0 - smoothstep(size, size + 0.02, f));
  };
  const double sharp = inside(u) * inside(v);
  const double average = size * size;
  return sharp + (average - sharp) * smoothstep(2.0, 6.0, distance);
}

// The room around the ball, by direction (eye space: y up, the viewer along +z).
Rgb room(double x, double y, double z) {
  const Rgb wallDark{0.06, 0.065, 0.075}, horizon{0.55, 0.58, 0.62}, light{1.0, 1.0, 1.0};
  const double band = std::exp(-std::abs(y) * 7.0);  // glow along the horizon
  Rgb colour = mix(wallDark, horizon, band);

  if (y > 0.0) {  // ceiling with light panels, seen through perspective
    const double d = 1.0 / y;
    const double lit = panels(x * d + 0.25, z * d + 0.25, 1.1, 0.45, d);
    colour = mix(colour, light, lit * smoothstep(0.05, 0.25, y));
  } else {  // floor of large tiles with bright seams and a sheen
    const double d = -1.0 / y;
    const double seams = 1.0 - panels(x * d + 0.02, z * d + 0.02, 0.8, 0.96, d);
    colour = mix(colour, Rgb{0.30, 0.31, 0.33}, seams * 0.6 * smoothstep(-0.05, -0.3, y));
  }
  // Two tall windows on the sides and one behind the viewer.
  const double azimuth = std::atan2(x, z);
  const double tall = 1.0 - smoothstep(0.35, 0.55, std::abs(y));
  for (double centre : {-1.9, 1.9, 0.0}) {
    const double width = centre == 0.0 ? 0.5 : 0.22;
    const double a = std::abs(std::remainder(azimuth - centre, 2 * M_PI));
    const double window = 1.0 - smoothstep(width, width + 0.04, a);
    // Window bars: a thin cross in each side window; the window behind the
    // viewer (what a glyph's face reflects) is one clear pane.
    const double bars = centre == 0.0 ? 1.0 : smoothstep(0.008, 0.02, a) * smoothstep(0.008, 0.02, std::abs(y - 0.1));
    colour = mix(colour, Rgb{0.92, 0.95, 1.0}, window * tall * (0.35 + 0.65 * bars));
  }
  return colour;
}

}  // namespace

ArtImage drawReflectionMap() {
  ArtImage map(kSize, kSize, 3);
  for (int row = 0; row < kSize; ++row)
    for (int column = 0; column < kSize; ++column) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Texture coordinates: s to the right, t up (row 0 is the top).
          const double s = (column + (sx + 0.5) / kSamples) / kSize;
          const double t = 1.0 - (row + (sy + 0.5) / kSamples) / kSize;
          const double nx = 2 * s - 1, ny = 2 * t - 1, rr = nx * nx + ny * ny;
          if (rr >= 1.0) continue;
          const double nz = std::sqrt(1.0 - rr);
          // Reflect the view ray (0, 0, -1) about the ball's normal.
          const Rgb c = room(2 * nz * nx, 2 * nz * ny, 2 * nz * nz - 1);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      const double n = kSamples * kSamples;
      std::uint8_t* p = map.at(column, row);
      p[0] = toByte(float(sum.r / n));
      p[1] = toByte(float(sum.g / n));
      p[2] = toByte(float(sum.b / n));
    }
  return map;
}
