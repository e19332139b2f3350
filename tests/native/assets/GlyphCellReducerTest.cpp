// Glyph pictures reduced as they are read: a PNG reduced row by row, and any
// picture decoded whole, give the texels of each texel's whole span averaged
// at once, on pictures smaller and larger than their texture.
#include "assets/GlyphCellReducer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "ImageFixtures.h"
#include "PngFixtures.h"
#include "assets/ImageKit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The cutter written plainly: for each texel, every layout pixel of its span
// looked up in the whole decoded picture.
Bytes referenceTexels(const imagekit::KitBitmap& picture) {
  // The picture holds its 96 cells 16 across and 6 down; the texture shows the same cells 12
  // across and 8 down.
  const int cellWidth = picture.width / 16, cellHeight = picture.height / 6;
  const GlyphTextureSize size = glyphPictureTextureSize(cellWidth, cellHeight);
  // The layout pixels one texel covers, end excluded. With 24 layout pixels over 32 texels, texel
  // 3 covers pixel 2 alone (72 / 32 to 96 / 32). Texel 0 would get the empty span 0 to 0, so it is
  // widened to one pixel, which texel 1 then repeats; without that, count would be zero below.
  auto span = [](int t, int texels, int side) {
    const int first = static_cast<int>(static_cast<std::int64_t>(t) * side / texels);
    const int end = static_cast<int>(static_cast<std::int64_t>(t + 1) * side / texels);
    return std::pair<int, int>{first, end > first ? end : first + 1};
  };
  Bytes out(static_cast<std::size_t>(size.width) * size.height * 4);
  for (int ty = 0; ty < size.height; ++ty)
    for (int tx = 0; tx < size.width; ++tx) {
      const auto [rowFirst, rowEnd] = span(ty, size.height, cellHeight * 8);
      const auto [columnFirst, columnEnd] = span(tx, size.width, cellWidth * 12);
      // A pixel adds at most 255 * 255 = 65025 to a weighted sum, so 32 bits hold spans of up to
      // 66051 pixels.
      std::uint32_t weighted[3] = {}, plain[3] = {}, alphaSum = 0, count = 0;
      for (int ly = rowFirst; ly < rowEnd; ++ly)
        for (int lx = columnFirst; lx < columnEnd; ++lx) {
          // The cell number links both grids: layout column 5 of row 1 is cell 17, found in the
          // picture at column 1 of row 1. The remainders keep the position inside the cell.
          const int cell = (ly / cellHeight) * 12 + lx / cellWidth;
          const int x = (cell % 16) * cellWidth + lx % cellWidth, y = (cell / 16) * cellHeight + ly % cellHeight;
          const std::uint8_t* in = picture.row(y) + static_cast<std::size_t>(x) * 4;
          // The weights add up to 1000 and 500 rounds to nearest, so white gives 255 and pure red
          // 76. Byte 0 is blue.
          const std::uint32_t alpha =
              picture.hasAlpha ? in[3] : (114u * in[0] + 587u * in[1] + 299u * in[2] + 500u) / 1000u;
          // Index 2 - c turns the picture's blue, green, red into the texture's red, green, blue.
          for (int c = 0; c < 3; ++c) weighted[c] += std::uint32_t{in[2 - c]} * alpha, plain[c] += in[2 - c];
          alphaSum += alpha, ++count;
        }
      // Texture rows run from the bottom up, so the layout's top row goes last.
      std::uint8_t* texel = out.data() + (static_cast<std::size_t>(size.height - 1 - ty) * size.width + tx) * 4;
      // The result is compared byte for byte, so the order of the float operations matters: a
      // plain division may round differently from multiplying by the reciprocal.
      const float perAlpha = alphaSum ? 1.0f / static_cast<float>(alphaSum) : 0.0f;
      const float perPixel = 1.0f / static_cast<float>(count);
      // Weighting by alpha keeps transparent pixels from tinting a texel: 200 at alpha 255 beside
      // 0 at alpha 0 stays 200, with alpha 128. A span with no alpha at all takes the plain
      // average instead.
      for (int c = 0; c < 3; ++c)
        texel[c] = static_cast<std::uint8_t>(alphaSum ? static_cast<float>(weighted[c]) * perAlpha + 0.5f
                                                      : static_cast<float>(plain[c]) * perPixel + 0.5f);
      texel[3] = static_cast<std::uint8_t>(static_cast<float>(alphaSum) * perPixel + 0.5f);
    }
  return out;
}

void expectReferenceTexels(const Bytes& file, const char* fileName, const char* what) {
  const std::string path = writeTempFile(fileName, file);
  Texture texture;
  ASSERT_EQ(loadGlyphPicture(path.c_str(), texture).result, GlyphPictureResult::Loaded) << what;
  const imagekit::KitBitmap whole = imagekit::decodeMemory(file.data(), file.size());
  const Bytes expected = referenceTexels(whole);
  const GlyphTextureSize size = glyphPictureTextureSize(whole.width / 16, whole.height / 6);
  ASSERT_EQ(texture.width(), size.width) << what;
  ASSERT_EQ(texture.height(), size.height) << what;
  // The sizes must agree before memcmp, which reads expected.size() bytes from both.
  ASSERT_EQ(texture.pixelBytes(), expected.size()) << what;
  EXPECT_EQ(std::memcmp(texture.pixels(), expected.data(), expected.size()), 0) << what;
  std::remove(path.c_str());
}

}  // namespace

TEST(GlyphCellReducer, APngReducedAsItIsReadGivesTheTexelsOfTheWholePicture) {
  const struct {
    int width, height;
    // Colour type, then bit depth: {6, 8} is RGBA at eight bits a channel.
    PngKind kind;
    const char* what;
  } cases[] = {
      {16, 6, {2, 8}, "one pixel a cell: the texture repeats pixels"},
      {48, 18, {6, 8}, "RGBA, 3 x 3 cells"},
      {80, 30, {3, 4, true}, "a 4-bit palette with alpha"},
      {112, 42, {0, 16}, "16-bit grey"},
      {64, 24, {4, 8}, "grey and alpha"},
      {160, 60, {0, 1}, "1-bit grey"},
      {1936, 6, {2, 8}, "wide cells of one row"},
      {2736, 1218, {2, 8}, "cells of 171 x 203: spans of one and two pixels"},
      {3200, 1200, {3, 8}, "cells of 200 x 200 averaged into a texture at its limit"},
  };
  // Each case gets its own seed, 11 to 19, so a failing picture can be made again.
  unsigned seed = 11;
  for (const auto& c : cases) {
    PngFile picture = PngFile::random(c.width, c.height, c.kind, seed++);
    picture.idatBytes = 8192;
    expectReferenceTexels(picture.encode(), "reduced.png", c.what);
  }
}

TEST(GlyphCellReducer, APictureDecodedWholeGivesTheSameTexels) {
  const struct {
    int width, height;
    ImageFormat format;
    const char* what;
  } cases[] = {
      {32, 12, ImageFormat::Bmp, "a small bitmap"},
      {2880, 1080, ImageFormat::Tga, "a TGA larger than its texture"},
  };
  for (const auto& c : cases) {
    const RgbPicture picture = RgbPicture::gradient(c.width, c.height);
    expectReferenceTexels(encodeImage(picture, c.format), "whole.img", c.what);
  }
}

TEST(GlyphCellReducer, RowsMissingGiveNoTexture) {
  GlyphCellReducer reducer;
  ASSERT_TRUE(reducer.start(32, 12, false));
  const Bytes row(32 * 4, 200);
  // Eleven of the twelve rows, each accepted, so only finish() can notice that the last is absent.
  for (int y = 0; y < 11; ++y) ASSERT_TRUE(reducer.addRow(y, row.data()));
  EXPECT_EQ(reducer.finish(), nullptr);
}
