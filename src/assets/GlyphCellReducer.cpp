/*
 * Averages a picture down to a glyph texture row by row, without holding the picture. The start
 * method maps texels to layout pixels and back; addRow splits each picture row into 16 cell
 * segments, and addSegment adds each to the sums of the texel rows it touches. When a texel row's
 * last segment arrives, finishTexelRow writes its texels and frees its sums for another row. A
 * successful start must come first, then every row once, before finish hands over the texels.
 */
#include "assets/GlyphCellReducer.h"

#include <cstring>
#include <new>

namespace {

// The cell grid the glyph textures use.
constexpr int kTextureColumns = 12;
constexpr int kTextureRows = 8;
constexpr int kSumsPerTexel = 7;

// Rec. 601 brightness of a B, G, R pixel.
std::uint32_t brightness(const std::uint8_t* bgr) {
  // The weights add up to 1000 and the 500 rounds to nearest, so white gives 255500 / 1000 = 255.
  return (114u * bgr[0] + 587u * bgr[1] + 299u * bgr[2] + 500u) / 1000u;
}

// Which texels each layout pixel on a side feeds, from the texels' spans (monotone, so each range is contiguous).
template <typename Span>
void invertSpans(const std::vector<Span>& spans, int layoutSide, std::vector<int>& first, std::vector<int>& count) {
  first.assign(static_cast<std::size_t>(layoutSide), 0);
  count.assign(static_cast<std::size_t>(layoutSide), 0);
  for (int t = 0; t < static_cast<int>(spans.size()); ++t)
    for (int l = spans[static_cast<std::size_t>(t)].first; l < spans[static_cast<std::size_t>(t)].end; ++l) {
      // The first texel to reach a pixel sets the start of its range; later ones only lengthen it.
      if (count[static_cast<std::size_t>(l)]++ == 0) first[static_cast<std::size_t>(l)] = t;
    }
}

}  // namespace

// The span of layout pixels [first, end) that texel `texel` of `texels` covers
// on a layout `layoutSide` pixels long: at least one pixel, so that a texture
// larger than the layout repeats its pixels.
std::vector<GlyphCellReducer::Span> GlyphCellReducer::spansOf(int texels, int layoutSide) {
  std::vector<Span> spans(static_cast<std::size_t>(texels));
  for (int t = 0; t < texels; ++t) {
    // The product needs 64 bits: texel 2047 on a layout of 1,200,000 pixels already passes the
    // range of int.
    const int first = static_cast<int>(static_cast<std::int64_t>(t) * layoutSide / texels);
    const int end = static_cast<int>(static_cast<std::int64_t>(t + 1) * layoutSide / texels);
    // With 2048 texels on 1200 pixels, texel 0 would span [0, 0) and is widened to [0, 1); texel 1
    // is [0, 1) as well, so both repeat pixel 0.
    spans[static_cast<std::size_t>(t)] = {first, end > first ? end : first + 1};
  }
  return spans;
}

bool GlyphCellReducer::start(int width, int height, bool alphaChannel) {
  cellWidth_ = width / kGlyphPictureColumns;
  cellHeight_ = height / kGlyphPictureRows;
  alphaChannel_ = alphaChannel;
  size_ = glyphPictureTextureSize(cellWidth_, cellHeight_);
  const int layoutWidth = cellWidth_ * kTextureColumns, layoutHeight = cellHeight_ * kTextureRows;
  columns_ = spansOf(size_.width, layoutWidth);
  rows_ = spansOf(size_.height, layoutHeight);
  invertSpans(columns_, layoutWidth, firstTexelOfColumn_, texelCountOfColumn_);
  invertSpans(rows_, layoutHeight, firstTexelOfRow_, texelCountOfRow_);
  pendingSegments_.resize(rows_.size());
  // Each layout row crosses 12 cells, so a texel row covering 3 layout rows waits for 36 segments.
  for (std::size_t ty = 0; ty < rows_.size(); ++ty)
    pendingSegments_[ty] = (rows_[ty].end - rows_[ty].first) * kTextureColumns;
  sums_.clear();
  sums_.resize(rows_.size());
  spareSums_.clear();
  rowsDone_ = 0;
  // Failure here is reported by the return value; the vectors above throw instead.
  texels_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size_.width) * size_.height * 4]);
  return texels_ != nullptr;
}

bool GlyphCellReducer::addRow(int y, const std::uint8_t* bgra) {
  if (!texels_) return false;
  const int cellRow = y / cellHeight_, inCellY = y % cellHeight_;
  for (int column = 0; column < kGlyphPictureColumns; ++column) {
    const std::uint8_t* segment = bgra + static_cast<std::size_t>(column) * cellWidth_ * 4;
    if (!addSegment(cellRow * kGlyphPictureColumns + column, inCellY, segment)) return false;
  }
  ++rowsDone_;
  return true;
}

bool GlyphCellReducer::addSegment(int cell, int inCellY, const std::uint8_t* bgra) {
  const int layoutY = (cell / kTextureColumns) * cellHeight_ + inCellY;
  const int firstRow = firstTexelOfRow_[static_cast<std::size_t>(layoutY)];
  const int rowCount = texelCountOfRow_[static_cast<std::size_t>(layoutY)];
  const std::size_t rowSums = static_cast<std::size_t>(size_.width) * kSumsPerTexel;
  for (int ty = firstRow; ty < firstRow + rowCount; ++ty) {
    std::unique_ptr<std::uint32_t[]>& sums = sums_[static_cast<std::size_t>(ty)];
    if (!sums) {
      if (!spareSums_.empty()) {
        sums = std::move(spareSums_.back());
        spareSums_.pop_back();
      } else {
        sums.reset(new (std::nothrow) std::uint32_t[rowSums]);
        if (!sums) return false;
      }
      // A spare buffer still holds the sums of the row it served before.
      std::memset(sums.get(), 0, rowSums * sizeof(std::uint32_t));
    }
    const int firstLayoutX = (cell % kTextureColumns) * cellWidth_;
    const std::uint8_t* in = bgra;
    for (int i = 0; i < cellWidth_; ++i, in += 4) {
      const std::size_t layoutX = static_cast<std::size_t>(firstLayoutX + i);
      const std::uint32_t alpha = alphaChannel_ ? in[3] : brightness(in);
      const int firstColumn = firstTexelOfColumn_[layoutX];
      for (int tx = firstColumn; tx < firstColumn + texelCountOfColumn_[layoutX]; ++tx) {
        std::uint32_t* texel = sums.get() + static_cast<std::size_t>(tx) * kSumsPerTexel;
        for (int c = 0; c < 3; ++c) {
          texel[c] += std::uint32_t{in[2 - c]} * alpha;  // B, G, R in; R, G, B out
          texel[3 + c] += in[2 - c];
        }
        texel[6] += alpha;
      }
    }
    // Segments arrive out of layout order, so a count, not the position, tells when the row is
    // complete.
    if (--pendingSegments_[static_cast<std::size_t>(ty)] == 0) finishTexelRow(ty);
  }
  return true;
}

void GlyphCellReducer::finishTexelRow(int ty) {
  std::unique_ptr<std::uint32_t[]> sums = std::move(sums_[static_cast<std::size_t>(ty)]);
  const Span rowSpan = rows_[static_cast<std::size_t>(ty)];
  // The texture's rows run from the bottom.
  std::uint8_t* out = texels_.get() + static_cast<std::size_t>(size_.height - 1 - ty) * size_.width * 4;
  for (int tx = 0; tx < size_.width; ++tx, out += 4) {
    const Span columnSpan = columns_[static_cast<std::size_t>(tx)];
    const std::uint32_t* texel = sums.get() + static_cast<std::size_t>(tx) * kSumsPerTexel;
    const std::uint32_t alphaSum = texel[6];
    const auto count = static_cast<std::uint32_t>((rowSpan.end - rowSpan.first) * (columnSpan.end - columnSpan.first));
    // One reciprocal a texel in place of four divisions.
    const float perAlpha = alphaSum ? 1.0f / static_cast<float>(alphaSum) : 0.0f;
    const float perPixel = 1.0f / static_cast<float>(count);
    // Weighting by alpha keeps transparent pixels from tinting the colour: a red of 200 at alpha
    // 255 beside a red of 100 at alpha 0 gives 200, with alpha 128. Where the whole texel is
    // transparent, the plain average keeps its colour.
    for (int c = 0; c < 3; ++c)
      out[c] = static_cast<std::uint8_t>(alphaSum ? static_cast<float>(texel[c]) * perAlpha + 0.5f
                                                  : static_cast<float>(texel[3 + c]) * perPixel + 0.5f);
    out[3] = static_cast<std::uint8_t>(static_cast<float>(alphaSum) * perPixel + 0.5f);
  }
  spareSums_.push_back(std::move(sums));
}

std::unique_ptr<std::uint8_t[]> GlyphCellReducer::finish() {
  // Rows are counted, not identified, so this relies on each having been added once.
  if (!texels_ || rowsDone_ != cellHeight_ * kGlyphPictureRows) return nullptr;
  sums_.clear();
  spareSums_.clear();
  // The move leaves texels_ null, so addRow and finish fail until the next start.
  return std::move(texels_);
}
