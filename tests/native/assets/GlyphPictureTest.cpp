// A glyph picture of one's own: 16 x 6 cells laid out again as the glyph
// textures' 12 x 8, alpha from the picture's own channel or its brightness,
// and pictures that cannot serve refused.
#include "assets/GlyphPicture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "AssetBytes.h"
#include "ImageFixtures.h"

namespace {

constexpr int kCellSide = 8;

// Cell k of the picture (16 across) in one colour that tells k.
std::array<std::uint8_t, 4> cellColour(int cell) {
  return {static_cast<std::uint8_t>(2 * cell), 100, 200, static_cast<std::uint8_t>(255 - cell)};
}

RgbPicture cellPicture(int width, int height) {
  RgbPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  const int cellWidth = width / kGlyphPictureColumns, cellHeight = height / kGlyphPictureRows;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cell = (y / cellHeight) * kGlyphPictureColumns + x / cellWidth;
      std::uint8_t* p = picture.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
      for (int c = 0; c < 3; ++c) p[c] = cellColour(cell)[c];
    }
  return picture;
}

// The same picture with each cell's alpha, as an uncompressed 32-bit TGA (rows from the top).
std::vector<std::uint8_t> tgaWithAlpha(const RgbPicture& picture) {
  std::vector<std::uint8_t> bytes(18, 0);
  bytes[2] = 2;  // true colour, uncompressed
  bytes[12] = static_cast<std::uint8_t>(picture.width), bytes[13] = static_cast<std::uint8_t>(picture.width >> 8);
  bytes[14] = static_cast<std::uint8_t>(picture.height), bytes[15] = static_cast<std::uint8_t>(picture.height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;  // 8 alpha bits, top-left origin
  const int cellWidth = picture.width / kGlyphPictureColumns, cellHeight = picture.height / kGlyphPictureRows;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.at(x, y);
      const int cell = (y / cellHeight) * kGlyphPictureColumns + x / cellWidth;
      bytes.insert(bytes.end(), {p[2], p[1], p[0], cellColour(cell)[3]});
    }
  return bytes;
}

// The texture pixel at the middle of glyph texture cell k (12 across, 8 down, row 0 at the top).
const std::uint8_t* middleOfCell(const Texture& texture, int cell) {
  const int x = static_cast<int>((cell % 12 + 0.5) / 12.0 * texture.width());
  const int yFromTop = static_cast<int>((cell / 12 + 0.5) / 8.0 * texture.height());
  const int row = texture.height() - 1 - yFromTop;
  return texture.pixels() + (static_cast<std::size_t>(row) * texture.width() + x) * 4;
}

}  // namespace

TEST(GlyphPicture, CellsMoveToTheGlyphGridWithAlphaFromTheirOwnChannelOrBrightness) {
  const RgbPicture picture = cellPicture(16 * kCellSide, 6 * kCellSide);
  struct Case {
    const char* fileName;
    std::vector<std::uint8_t> bytes;
    bool ownAlpha;
  } cases[] = {
      {"own-glyphs.png", encodeImage(picture, ImageFormat::Png), false},
      {"own-glyphs.bmp", encodeImage(picture, ImageFormat::Bmp), false},
      {"own-glyphs-alpha.tga", tgaWithAlpha(picture), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const std::string path = writeTempFile(c.fileName, c.bytes);
    Texture texture;
    ASSERT_EQ(loadGlyphPicture(path.c_str(), texture).result, GlyphPictureResult::Loaded);
    ASSERT_EQ(texture.bytesPerPixel(), 4);
    EXPECT_EQ(texture.width(), 128) << "12 cells of 8 pixels, stretched to a power of two";
    EXPECT_EQ(texture.height(), 64);
    EXPECT_EQ(texture.name().text(), path);
    for (int cell = 0; cell < 96; ++cell) {
      const auto colour = cellColour(cell);
      const std::uint8_t* pixel = middleOfCell(texture, cell);
      EXPECT_EQ(pixel[0], colour[0]) << "cell " << cell;
      EXPECT_EQ(pixel[1], colour[1]) << "cell " << cell;
      EXPECT_EQ(pixel[2], colour[2]) << "cell " << cell;
      const int brightness = (299 * colour[0] + 587 * colour[1] + 114 * colour[2] + 500) / 1000;
      EXPECT_EQ(pixel[3], c.ownAlpha ? colour[3] : brightness) << "cell " << cell;
    }
  }
}

TEST(GlyphPicture, RefusalsNameTheTrueReasonAndLeaveNoTexture) {
  Bytes damaged = encodeImage(cellPicture(32, 12), ImageFormat::Png);
  damaged.resize(damaged.size() / 2);
  // A PNG whose header says 8192 x 3072 (stb_image reads the header without its checksum).
  Bytes huge = encodeImage(cellPicture(32, 12), ImageFormat::Png);
  const std::uint8_t hugeSize[8] = {0, 0, 0x20, 0x00, 0, 0, 0x0C, 0x00};
  std::copy(hugeSize, hugeSize + 8, huge.begin() + 16);
  // A file past the size limit, without its bytes on the disk.
  const std::string oversized = writeTempFile("oversized.png", encodeImage(cellPicture(32, 12), ImageFormat::Png));
  ASSERT_EQ(truncate(oversized.c_str(), static_cast<off_t>(kLargestGlyphPictureFileBytes + 1)), 0);
  const std::string folder = writeTempFile("folder.png", {}) + ".d";
  ASSERT_EQ(mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST, true);
  struct Case {
    std::string path;
    GlyphPictureResult expected;
    int width, height;  // as the header declares them, where it was read
  } cases[] = {
      {writeTempFile("wide.png", encodeImage(cellPicture(32, 12), ImageFormat::Png)), GlyphPictureResult::Loaded, 32,
       12},
      {writeTempFile("narrow.png", encodeImage(RgbPicture::gradient(33, 12), ImageFormat::Png)),
       GlyphPictureResult::OffGrid, 33, 12},
      {writeTempFile("short.png", encodeImage(RgbPicture::gradient(32, 13), ImageFormat::Png)),
       GlyphPictureResult::OffGrid, 32, 13},
      {writeTempFile("tiny.png", encodeImage(RgbPicture::gradient(8, 3), ImageFormat::Png)),
       GlyphPictureResult::OffGrid, 8, 3},
      {writeTempFile("huge.png", huge), GlyphPictureResult::PictureTooLarge, 8192, 3072},
      {writeTempFile("damaged.png", damaged), GlyphPictureResult::Damaged, 32, 12},
      {writeTempFile("words.png", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}), GlyphPictureResult::Damaged, 0,
       0},
      {writeTempFile("empty.png", {}), GlyphPictureResult::Damaged, 0, 0},
      {oversized, GlyphPictureResult::FileTooLarge, 0, 0},
      {folder, GlyphPictureResult::Unreadable, 0, 0},
      {"/nonexistent/none.png", GlyphPictureResult::Missing, 0, 0},
      {"", GlyphPictureResult::Missing, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Texture texture;
    ASSERT_EQ(texture.allocatePixels(4, 4, 3), kResultOk);  // what an earlier load left
    const GlyphPictureLoad load = loadGlyphPicture(c.path.c_str(), texture);
    EXPECT_EQ(load.result, c.expected);
    EXPECT_EQ(load.width, c.width);
    EXPECT_EQ(load.height, c.height);
    EXPECT_EQ(texture.hasPixels(), c.expected == GlyphPictureResult::Loaded);
    if (c.expected == GlyphPictureResult::FileTooLarge) {
      EXPECT_EQ(load.fileBytes, kLargestGlyphPictureFileBytes + 1);
    }
  }
  std::remove(oversized.c_str());
}

TEST(GlyphPicture, TheTextureIsAsLargeAsItsCellsUpToItsLimitAndNeverStretchedBeyond) {
  const struct {
    int cellWidth, cellHeight;
    GlyphTextureSize expected;
  } cases[] = {
      {2, 2, {32, 16}},        // a layout of 24 x 16
      {8, 8, {128, 64}},       // 96 x 64
      {64, 64, {1024, 512}},   // 768 x 512
      {384, 384, {2048, 2048}},  // a 6144 x 2304 picture: 4608 x 3072 would take 8192 x 4096
      {171, 1021, {2048, 2048}},  // a 2736 x 6126 picture: 2052 x 8168 would take 4096 x 8192
      {256, 1, {4096, 8}},
  };
  for (const auto& c : cases) {
    const GlyphTextureSize size = glyphPictureTextureSize(c.cellWidth, c.cellHeight);
    EXPECT_EQ(size.width, c.expected.width) << c.cellWidth << " x " << c.cellHeight;
    EXPECT_EQ(size.height, c.expected.height) << c.cellWidth << " x " << c.cellHeight;
    EXPECT_LE(std::uint64_t(size.width) * size.height, kLargestGlyphPictureTexels);
  }

  // A picture larger than the limit is averaged down: every cell keeps its colour.
  const RgbPicture large = cellPicture(16 * 180, 6 * 180);
  const std::string path = writeTempFile("large-glyphs.bmp", encodeImage(large, ImageFormat::Bmp));
  Texture texture;
  ASSERT_EQ(loadGlyphPicture(path.c_str(), texture).result, GlyphPictureResult::Loaded);
  EXPECT_EQ(texture.width(), 2048);
  EXPECT_EQ(texture.height(), 2048);
  for (int cell = 0; cell < 96; ++cell) {
    const auto colour = cellColour(cell);
    const std::uint8_t* pixel = middleOfCell(texture, cell);
    EXPECT_EQ(pixel[0], colour[0]) << "cell " << cell;
    EXPECT_EQ(pixel[1], colour[1]) << "cell " << cell;
    EXPECT_EQ(pixel[2], colour[2]) << "cell " << cell;
  }
  std::remove(path.c_str());
}
