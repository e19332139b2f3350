#include "effect/GlyphInk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {
// At level L a texel stands for a block of `block` = 2^L full-size texels, and
// bilinear sampling gives it a share of every sample within half a texel
// before it to half a texel after it (in its level's texels); the texture
// repeats at its edges. So full-size texel i with ink reaches the span
// returned here, in full-size texel coordinates.
std::pair<float, float> reachOf(int i, float block) {
  const float blockStart = std::floor(static_cast<float>(i) / block) * block;
  return {blockStart - 0.5f * block, blockStart + 1.5f * block};
}

int wrapped(int i, int count) { return ((i % count) + count) % count; }

// Whether texels [first, last] of a line of `count` texels, wrapped around its
// ends, have ink, from the line's running counts (`before(i)`: the texels with
// ink among the first i of the line).
template <typename Before>
bool stretchHasInk(int first, int last, int count, Before before) {
  const int length = last - first + 1;
  if (length <= 0) return false;
  if (length >= count) return before(count) > 0;
  const int start = wrapped(first, count);
  const int end = start + length;
  if (end <= count) return before(end) > before(start);
  return before(count) > before(start) || before(end - count) > 0;
}

// The running counts of texels with ink along every column and every row of
// a texture, so that each stretch the boxes ask about costs two look-ups
// instead of a walk over its texels.
class InkCounts {
 public:
  InkCounts(const std::uint8_t* pixels, int width, int height)
      : width_(width),
        height_(height),
        columns_(static_cast<std::size_t>(width) * (height + 1)),
        rows_(static_cast<std::size_t>(width + 1) * height) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* opacity = pixels + static_cast<std::size_t>(y) * width * 4 + 3;
      std::uint32_t* row = &rows_[static_cast<std::size_t>(y) * (width + 1)];
      const std::uint32_t* columnsBefore = &columns_[static_cast<std::size_t>(y) * width];
      std::uint32_t* columnsAfter = &columns_[static_cast<std::size_t>(y + 1) * width];
      for (int x = 0; x < width; ++x) {
        const std::uint32_t ink = opacity[static_cast<std::size_t>(x) * 4] != 0 ? 1 : 0;
        row[x + 1] = row[x] + ink;
        columnsAfter[x] = columnsBefore[x] + ink;
      }
    }
  }

  bool columnHasInk(int x, int firstRow, int lastRow) const {
    return stretchHasInk(firstRow, lastRow, height_,
                         [&](int y) { return columns_[static_cast<std::size_t>(y) * width_ + x]; });
  }
  bool rowHasInk(int y, int firstColumn, int lastColumn) const {
    return stretchHasInk(firstColumn, lastColumn, width_,
                         [&](int x) { return rows_[static_cast<std::size_t>(y) * (width_ + 1) + x]; });
  }

 private:
  int width_, height_;
  std::vector<std::uint32_t> columns_;  // (height + 1) rows of width counts: row y counts rows 0 to y - 1
  std::vector<std::uint32_t> rows_;     // height rows of (width + 1) counts
};

// Within the cell [start, end) of one axis (texel coordinates), the span that
// texels with ink reach at a level of blocks of `block` texels, as fractions
// of the cell; `hasInk(i)` tells whether texel i (wrapped into the texture)
// has any. Empty as (1, 0).
template <typename HasInk>
std::pair<float, float> inkSpan(float start, float end, float block, int texels, HasInk hasInk) {
  float low = end;
  float high = start;
  const int first = static_cast<int>(std::floor(start - 2.5f * block));
  const int last = static_cast<int>(std::ceil(end + 1.5f * block));
  for (int i = first; i <= last; ++i) {
    if (!hasInk(wrapped(i, texels))) continue;
    const auto [from, to] = reachOf(i, block);
    if (to <= start || from >= end) continue;
    low = std::min(low, from);
    high = std::max(high, to);
  }
  low = std::max(low, start);
  high = std::min(high, end);
  if (low >= high) return {1.0f, 0.0f};
  return {(low - start) / (end - start), (high - start) / (end - start)};
}

GlyphInkBox unionOf(const GlyphInkBox& a, const GlyphInkBox& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom), std::max(a.top, b.top)};
}
}  // namespace

void GlyphInk::measure(const Texture& texture) {
  for (auto& level : boxes_) level.fill(GlyphInkBox{});
  if (!texture.hasPixels() || texture.bytesPerPixel() != 4) return;
  const int width = texture.width();
  const int height = texture.height();
  const InkCounts counts(texture.pixels(), width, height);
  for (int code = 0; code < kCells; ++code) {
    const GlyphCell cell = glyphCell(code);
    // The cell in texel coordinates; row 0 of the pixels is at v = 0.
    const float x0 = cell.u0 * static_cast<float>(width);
    const float x1 = cell.u1 * static_cast<float>(width);
    const float y0 = cell.vBottom * static_cast<float>(height);
    const float y1 = cell.vTop * static_cast<float>(height);
    GlyphInkBox upToHere{1.0f, 0.0f, 1.0f, 0.0f};
    for (int level = 0; level < kLevels; ++level) {
      const float block = static_cast<float>(1 << level);
      // The columns that reach the cell are those with ink among the rows
      // that reach it too; then the rows, among the columns that reach it.
      const int firstRow = static_cast<int>(std::floor(y0 - 2.5f * block));
      const int lastRow = static_cast<int>(std::ceil(y1 + 1.5f * block));
      auto columnHasInk = [&](int x) { return counts.columnHasInk(x, firstRow, lastRow); };
      const auto [left, right] = inkSpan(x0, x1, block, width, columnHasInk);
      GlyphInkBox atLevel{1.0f, 0.0f, 1.0f, 0.0f};
      if (left < right) {
        const int firstColumn = static_cast<int>(std::floor(x0 - 2.5f * block));
        const int lastColumn = static_cast<int>(std::ceil(x1 + 1.5f * block));
        auto rowHasInk = [&](int y) { return counts.rowHasInk(y, firstColumn, lastColumn); };
        const auto [bottom, top] = inkSpan(y0, y1, block, height, rowHasInk);
        atLevel = {left, right, bottom, top};
      }
      upToHere = unionOf(upToHere, atLevel);
      boxes_[static_cast<std::size_t>(level)][static_cast<std::size_t>(code)] = upToHere;
    }
  }
}

const GlyphInkBox& GlyphInk::box(int code, int coarsestLevel) const {
  static const GlyphInkBox kWholeCell{};
  if (code < 0 || code >= kCells || coarsestLevel < 0 || coarsestLevel >= kLevels) return kWholeCell;
  return boxes_[static_cast<std::size_t>(coarsestLevel)][static_cast<std::size_t>(code)];
}
