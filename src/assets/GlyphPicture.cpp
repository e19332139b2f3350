#include "assets/GlyphPicture.h"

#include <memory>
#include <new>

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
std::uint8_t brightness(const std::uint8_t* bgr) {
  return static_cast<std::uint8_t>((114 * bgr[0] + 587 * bgr[1] + 299 * bgr[2] + 500) / 1000);
}

}  // namespace

GlyphPictureResult loadGlyphPicture(const char* path, Texture& texture) {
  texture.clear();
  imagekit::KitBitmap picture;
  try {
    picture = imagekit::decodeFile(path);
  } catch (...) {
    return GlyphPictureResult::Unreadable;
  }
  if (picture.width % kGlyphPictureColumns != 0 || picture.height % kGlyphPictureRows != 0)
    return GlyphPictureResult::OffGrid;
  const int cellWidth = picture.width / kGlyphPictureColumns;
  const int cellHeight = picture.height / kGlyphPictureRows;
  const int width = cellWidth * kTextureColumns;
  const int height = cellHeight * kTextureRows;
  std::unique_ptr<std::uint8_t[]> rgba(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(width) * height * 4]);
  if (!rgba) return GlyphPictureResult::Unreadable;

  for (int cell = 0; cell < kCellCount; ++cell) {
    const int fromX = (cell % kGlyphPictureColumns) * cellWidth;
    const int fromY = (cell / kGlyphPictureColumns) * cellHeight;
    const int toX = (cell % kTextureColumns) * cellWidth;
    const int toY = (cell / kTextureColumns) * cellHeight;
    for (int y = 0; y < cellHeight; ++y) {
      const std::uint8_t* in = picture.row(fromY + y) + static_cast<std::size_t>(fromX) * 4;
      // The texture's rows run from the bottom.
      std::uint8_t* out = rgba.get() + (static_cast<std::size_t>(height - 1 - toY - y) * width + toX) * 4;
      for (int x = 0; x < cellWidth; ++x, in += 4, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = picture.hasAlpha ? in[3] : brightness(in);
      }
    }
  }
  texture.adoptPixels(std::move(rgba), width, height, 4);
  const ResultCode stretched = texture.resample(powerOfTwoCeiling(width), powerOfTwoCeiling(height), true, false);
  if (failed(stretched) || failed(texture.setName(path))) {
    texture.clear();
    return GlyphPictureResult::Unreadable;
  }
  return GlyphPictureResult::Loaded;
}
