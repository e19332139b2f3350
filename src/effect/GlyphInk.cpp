#include "effect/GlyphInk.h"

#include <algorithm>
#include <cmath>

namespace {
// Bilinear sampling gives texel i a share of every sample whose coordinate, in
// texels, lies within (i - 0.5, i + 1.5); the texture repeats at its edges.
constexpr float kFootprintBefore = 0.5f;
constexpr float kFootprintAfter = 1.5f;

// Within the cell [start, end) of one axis (texel coordinates), the span that
// texels with ink reach, as fractions of the cell; `hasInk(i)` tells whether
// texel i (already wrapped into the texture) has any. Empty as (1, 0).
template <typename HasInk>
std::pair<float, float> inkSpan(float start, float end, int texels, HasInk hasInk) {
  float low = end;
  float high = start;
  const int first = static_cast<int>(std::floor(start - kFootprintAfter));
  const int last = static_cast<int>(std::ceil(end + kFootprintBefore));
  for (int i = first; i <= last; ++i) {
    const int wrapped = ((i % texels) + texels) % texels;
    if (!hasInk(wrapped)) continue;
    low = std::min(low, static_cast<float>(i) - kFootprintBefore);
    high = std::max(high, static_cast<float>(i) + kFootprintAfter);
  }
  low = std::max(low, start);
  high = std::min(high, end);
  if (low >= high) return {1.0f, 0.0f};
  return {(low - start) / (end - start), (high - start) / (end - start)};
}
}  // namespace

void GlyphInk::measure(const Texture& texture) {
  boxes_.fill(GlyphInkBox{});
  if (!texture.hasPixels() || texture.bytesPerPixel() != 4) return;
  const int width = texture.width();
  const int height = texture.height();
  const std::uint8_t* pixels = texture.pixels();
  auto opacity = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; };
  for (int code = 0; code < static_cast<int>(boxes_.size()); ++code) {
    const GlyphCell cell = glyphCell(code);
    // The cell in texel coordinates; row 0 of the pixels is at v = 0.
    const float x0 = cell.u0 * static_cast<float>(width);
    const float x1 = cell.u1 * static_cast<float>(width);
    const float y0 = cell.vBottom * static_cast<float>(height);
    const float y1 = cell.vTop * static_cast<float>(height);
    // The rows and columns that reach the cell are those with ink among the
    // texels that reach it the other way: a box first, then each axis within it.
    const int firstRow = static_cast<int>(std::floor(y0 - kFootprintAfter));
    const int lastRow = static_cast<int>(std::ceil(y1 + kFootprintBefore));
    auto columnHasInk = [&](int x) {
      for (int i = firstRow; i <= lastRow; ++i)
        if (opacity(x, ((i % height) + height) % height) != 0) return true;
      return false;
    };
    const auto [left, right] = inkSpan(x0, x1, width, columnHasInk);
    GlyphInkBox& box = boxes_[static_cast<std::size_t>(code)];
    if (left >= right) {
      box = {1.0f, 0.0f, 1.0f, 0.0f};
      continue;
    }
    const int firstColumn = static_cast<int>(std::floor(x0 - kFootprintAfter));
    const int lastColumn = static_cast<int>(std::ceil(x1 + kFootprintBefore));
    auto rowHasInk = [&](int y) {
      for (int i = firstColumn; i <= lastColumn; ++i)
        if (opacity(((i % width) + width) % width, y) != 0) return true;
      return false;
    };
    const auto [bottom, top] = inkSpan(y0, y1, height, rowHasInk);
    box = {left, right, bottom, top};
  }
}

const GlyphInkBox& GlyphInk::box(int code) const {
  static const GlyphInkBox kWholeCell{};
  if (code < 0 || code >= static_cast<int>(boxes_.size())) return kWholeCell;
  return boxes_[static_cast<std::size_t>(code)];
}
