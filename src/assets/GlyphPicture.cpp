#include "assets/GlyphPicture.h"

#include <memory>
#include <new>
#include <vector>

#include "assets/FileBytes.h"
#include "assets/GlyphCellReducer.h"
#include "assets/ImageKit.h"
#include "assets/PngRowReader.h"
#include "assets/ThreadedRowSink.h"

namespace {

// The cell grid the glyph textures use.
constexpr int kTextureColumns = 12;
constexpr int kTextureRows = 8;
static_assert(kGlyphPictureColumns * kGlyphPictureRows == kTextureColumns * kTextureRows,
              "both grids hold the same cells");

int powerOfTwoCeiling(int side) {
  int power = 1;
  while (power < side) power *= 2;
  return power;
}

// Hands a PNG's rows to the reducer as they are read, once their size is the header's.
class ReducingSink : public PngRowSink {
 public:
  ReducingSink(GlyphCellReducer& reducer, const GlyphPictureLoad& load) : reducer_(reducer), load_(load) {}
  bool begin(int width, int height, bool alphaChannel) override {
    if (width != load_.width || height != load_.height) return sizeDisagrees_ = true, false;
    return reducer_.start(width, height, alphaChannel);
  }
  bool row(int y, const std::uint8_t* bgra) override { return reducer_.addRow(y, bgra); }
  bool sizeDisagrees() const { return sizeDisagrees_; }

 private:
  GlyphCellReducer& reducer_;
  const GlyphPictureLoad& load_;
  bool sizeDisagrees_ = false;
};

// A picture decoded whole (any format but a plain PNG), handed to the reducer row by row.
bool reduceWhole(const imagekit::KitBitmap& picture, GlyphCellReducer& reducer) {
  if (!reducer.start(picture.width, picture.height, picture.hasAlpha)) return false;
  for (int y = 0; y < picture.height; ++y)
    if (!reducer.addRow(y, picture.row(y))) return false;
  return true;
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
  GlyphCellReducer reducer;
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
    // A PNG is reduced as its rows are inflated; an interlaced one, and every
    // other format, is decoded whole first.
    // The reducer takes the rows on a thread of its own while the next are inflated.
    ReducingSink sink(reducer, load);
    PngRowResult rows = PngRowResult::NotStreamed;
    if (hasPngSignature(contents.data(), contents.size())) {
      ThreadedRowSink alongside(sink);
      rows = readPngRows(contents.data(), contents.size(), alongside);
      if (!alongside.finish() && rows == PngRowResult::Read) rows = PngRowResult::Stopped;
    }
    if (rows == PngRowResult::Damaged || sink.sizeDisagrees()) {
      load.result = GlyphPictureResult::Damaged;
      return load;
    }
    if (rows == PngRowResult::NotStreamed) {
      const imagekit::KitBitmap picture = imagekit::decodeMemory(contents.data(), contents.size());
      // A decoder that disagrees with its own header is not trusted either.
      if (picture.width != load.width || picture.height != load.height) {
        load.result = GlyphPictureResult::Damaged;
        return load;
      }
      (void)reduceWhole(picture, reducer);
    }
  } catch (...) {
    load.result = GlyphPictureResult::Damaged;
    return load;
  }
  const GlyphTextureSize size = reducer.size();
  std::unique_ptr<std::uint8_t[]> rgba = reducer.finish();
  if (!rgba) {
    load.result = GlyphPictureResult::PictureTooLarge;  // no memory for its texture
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
