#include "effect/LogoColours.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "effect/ColorThemes.h"

namespace {

using Colour = std::array<double, 3>;
using Matrix = std::array<Colour, 3>;  // rows

Colour unpacked(std::uint32_t packed) {
  return {double(packed & 0xFF), double(packed >> 8 & 0xFF), double(packed >> 16 & 0xFF)};
}

Colour cross(const Colour& a, const Colour& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double length(const Colour& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The columns head, tail and a third colour across both: the logo's colours
// are mixes of the first two, and the third, scaled like them, keeps the
// Classic basis well away from singular (the two greens are close). Where
// head and tail are one hue (White on black), the third is zero and the logo
// takes that hue alone.
Matrix basisOf(const Colour& head, const Colour& tail) {
  Colour across = cross(head, tail);
  const double size = length(across);
  const double scale = size > 1e-9 ? std::sqrt(length(head) * length(tail)) / size : 0.0;
  for (double& c : across) c *= scale;
  Matrix m{};
  for (int row = 0; row < 3; ++row) m[row] = {head[row], tail[row], across[row]};
  return m;
}

Matrix inverse(const Matrix& m) {
  const Colour c0{m[0][0], m[1][0], m[2][0]}, c1{m[0][1], m[1][1], m[2][1]}, c2{m[0][2], m[1][2], m[2][2]};
  // The rows of the inverse are the cross products of the columns over the determinant.
  const Colour r0 = cross(c1, c2), r1 = cross(c2, c0), r2 = cross(c0, c1);
  const double det = c0[0] * r0[0] + c0[1] * r0[1] + c0[2] * r0[2];
  Matrix inv{};
  for (int k = 0; k < 3; ++k) inv[0][k] = r0[k] / det, inv[1][k] = r1[k] / det, inv[2][k] = r2[k] / det;
  return inv;
}

Matrix product(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
  return m;
}

}  // namespace

void recolourLogo(Texture& logo, std::uint32_t highlight, std::uint32_t base) {
  const ThemeColors& classic = colorThemes()[kClassicTheme];
  if ((highlight & 0xFFFFFF) == classic.highlight && (base & 0xFFFFFF) == classic.base) return;
  const int bytes = logo.bytesPerPixel();
  if (!logo.hasPixels() || bytes < 3) return;
  const Matrix map = product(basisOf(unpacked(highlight), unpacked(base)),
                             inverse(basisOf(unpacked(classic.highlight), unpacked(classic.base))));
  std::uint8_t* p = logo.pixels();
  const std::size_t texels = static_cast<std::size_t>(logo.width()) * static_cast<std::size_t>(logo.height());
  for (std::size_t i = 0; i < texels; ++i, p += bytes) {
    const Colour in{double(p[0]), double(p[1]), double(p[2])};
    for (int k = 0; k < 3; ++k) {
      const double out = map[k][0] * in[0] + map[k][1] * in[1] + map[k][2] * in[2];
      p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0, 255.0)));
    }
  }
}
