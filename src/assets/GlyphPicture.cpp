#include "assets/GlyphPicture.h"

#include <memory>
#include <new>
#include <vector>

#include "assets/FileBytes.h"
#include "assets/ImageKit.h"

namespace {

// The cell grid the glyph textures use.
constexpr int kTextureColumns = 12;
constexpr int kTextureRows = 8;
constexpr int kCellCount = kGlyphPictureColumns * kGlyphPictureRows;
static_assert(kCellCount == kTextureColumns * kTextureRows, "both grids hold the same cells");

int powerOfTwoCeiling(int side) {
  int power = 1;
  while (power < side) power *= 2;
  return power;
}

// Rec. 601 brightness of a B, G, R pixel.
std::uint32_t brightness(const std::uint8_t* bgr) {
  return (114u * bgr[0] + 587u * bgr[1] + 299u * bgr[2] + 500u) / 1000u;
}

// The span of layout pixels [first, end) that texel `texel` of `texels` covers
// on a layout `layoutSide` pixels long: at least one pixel, so that a texture
// larger than the layout repeats its pixels.
struct Span {
  int first, end;
};
std::vector<Span> spansOf(int texels, int layoutSide) {
  std::vector<Span> spans(static_cast<std::size_t>(texels));
  for (int t = 0; t < texels; ++t) {
    const int first = static_cast<int>(static_cast<std::int64_t>(t) * layoutSide / texels);
    const int end = static_cast<int>(static_cast<std::int64_t>(t + 1) * layoutSide / texels);
    spans[static_cast<std::size_t>(t)] = {first, end > first ? end : first + 1};
  }
  return spans;
}

// Lays the picture's cells out in the 12 x 8 grid of a texture `size`, each
// texel the average of the layout pixels it covers, colour weighted by alpha
// (as the texture's smaller levels are made), rows from the bottom.
std::unique_ptr<std::uint8_t[]> cutCells(const imagekit::KitBitmap& picture, GlyphTextureSize size) {
  const int cellWidth = picture.width / kGlyphPictureColumns;
  const int cellHeight = picture.height / kGlyphPictureRows;
  const std::vector<Span> columns = spansOf(size.width, cellWidth * kTextureColumns);
  const std::vector<Span> rows = spansOf(size.height, cellHeight * kTextureRows);
  // Each layout column's cell column and place in its cell, worked out once.
  std::vector<int> cellColumnOf(static_cast<std::size_t>(cellWidth) * kTextureColumns);
  std::vector<int> inCellXOf(cellColumnOf.size());
  for (std::size_t lx = 0; lx < cellColumnOf.size(); ++lx) {
    cellColumnOf[lx] = static_cast<int>(lx) / cellWidth;
    inCellXOf[lx] = static_cast<int>(lx) % cellWidth;
  }
  std::unique_ptr<std::uint8_t[]> rgba(new (std::nothrow)
                                           std::uint8_t[static_cast<std::size_t>(size.width) * size.height * 4]);
  if (!rgba) return nullptr;
  for (int ty = 0; ty < size.height; ++ty) {
    const Span rowSpan = rows[static_cast<std::size_t>(ty)];
    // The texture's rows run from the bottom.
    std::uint8_t* out = rgba.get() + static_cast<std::size_t>(size.height - 1 - ty) * size.width * 4;
    for (int tx = 0; tx < size.width; ++tx, out += 4) {
      const Span columnSpan = columns[static_cast<std::size_t>(tx)];
      // A texel covers a few pixels (under 20 within the limits), which 32-bit sums hold with room to spare.
      std::uint32_t weighted[3] = {}, plain[3] = {}, alphaSum = 0, count = 0;
      for (int ly = rowSpan.first; ly < rowSpan.end; ++ly) {
        const int textureRow = ly / cellHeight, inCellY = ly % cellHeight;
        for (int lx = columnSpan.first; lx < columnSpan.end; ++lx) {
          const int cell = textureRow * kTextureColumns + cellColumnOf[static_cast<std::size_t>(lx)];
          const int fromX = (cell % kGlyphPictureColumns) * cellWidth + inCellXOf[static_cast<std::size_t>(lx)];
          const int fromY = (cell / kGlyphPictureColumns) * cellHeight + inCellY;
          const std::uint8_t* in = picture.row(fromY) + static_cast<std::size_t>(fromX) * 4;
          const std::uint32_t alpha = picture.hasAlpha ? in[3] : brightness(in);
          for (int c = 0; c < 3; ++c) {
            weighted[c] += std::uint32_t{in[2 - c]} * alpha;  // B, G, R in; R, G, B out
            plain[c] += in[2 - c];
          }
          alphaSum += alpha;
          ++count;
        }
      }
      // One reciprocal a texel in place of four divisions.
      const float perAlpha = alphaSum ? 1.0f / static_cast<float>(alphaSum) : 0.0f;
      const float perPixel = 1.0f / static_cast<float>(count);
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(alphaSum ? static_cast<float>(weighted[c]) * perAlpha + 0.5f
                                                    : static_cast<float>(plain[c]) * perPixel + 0.5f);
      out[3] = static_cast<std::uint8_t>(static_cast<float>(alphaSum) * perPixel + 0.5f);
    }
  }
  return rgba;
}

}  // namespace

GlyphTextureSize glyphPictureTextureSize(int cellWidth, int cellHeight) {
  GlyphTextureSize size{powerOfTwoCeiling(cellWidth * kTextureColumns), powerOfTwoCeiling(cellHeight * kTextureRows)};
  while (std::uint64_t(size.width) * std::uint64_t(size.height) > kLargestGlyphPictureTexels) {
    if (size.width >= size.height) size.width /= 2;
    else size.height /= 2;
  }
  return size;
}

GlyphPictureLoad loadGlyphPicture(const char* path, Texture& texture) {
  texture.clear();
  GlyphPictureLoad load;
  const FileState state = checkFile(path, load.fileBytes);
  if (state != FileState::Found) {
    load.result = state == FileState::Missing ? GlyphPictureResult::Missing : GlyphPictureResult::Unreadable;
    return load;
  }
  if (load.fileBytes > kLargestGlyphPictureFileBytes) {
    load.result = GlyphPictureResult::FileTooLarge;
    return load;
  }
  imagekit::KitBitmap picture;
  try {
    std::vector<std::uint8_t> contents;
    if (failed(readWholeFile(path, contents, kLargestGlyphPictureFileBytes))) {
      load.result = GlyphPictureResult::Unreadable;  // gone, locked or grown past the limit since it was looked at
      return load;
    }
    // The header alone tells a picture too large or off the grid, before it is decoded.
    if (!imagekit::declaredSize(contents.data(), contents.size(), load.width, load.height)) {
      load.result = GlyphPictureResult::Damaged;
      return load;
    }
    if (load.width < 1 || load.height < 1 ||
        std::uint64_t(load.width) * std::uint64_t(load.height) > imagekit::kMaxPixels) {
      load.result = load.width < 1 || load.height < 1 ? GlyphPictureResult::Damaged
                                                      : GlyphPictureResult::PictureTooLarge;
      return load;
    }
    if (load.width % kGlyphPictureColumns != 0 || load.height % kGlyphPictureRows != 0) {
      load.result = GlyphPictureResult::OffGrid;
      return load;
    }
    picture = imagekit::decodeMemory(contents.data(), contents.size());
  } catch (...) {
    load.result = GlyphPictureResult::Damaged;
    return load;
  }
  // A decoder that disagrees with its own header is not trusted either.
  if (picture.width != load.width || picture.height != load.height) {
    load.result = GlyphPictureResult::Damaged;
    return load;
  }
  const GlyphTextureSize size =
      glyphPictureTextureSize(picture.width / kGlyphPictureColumns, picture.height / kGlyphPictureRows);
  std::unique_ptr<std::uint8_t[]> rgba = cutCells(picture, size);
  if (!rgba) {
    load.result = GlyphPictureResult::PictureTooLarge;
    return load;
  }
  texture.adoptPixels(std::move(rgba), size.width, size.height, 4);
  if (failed(texture.setName(path))) {
    texture.clear();
    load.result = GlyphPictureResult::Damaged;
    return load;
  }
  load.result = GlyphPictureResult::Loaded;
  return load;
}
