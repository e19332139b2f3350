// Each glyph cell's ink box: the part of the cell that bilinear sampling of the
// texture can give any opacity, found from the pixels, with what bleeds in
// from a neighbouring cell and across the texture's repeating edge.
#include "effect/GlyphInk.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "effect/FlatGlyphBatch.h"
#include "effect/GlyphQuads.h"

namespace {
// 48 × 32 texels: every cell 4 × 4. Cell 13 (column 1, row 1 from the top)
// spans texel columns 4 to 7 and rows 24 to 27 (row 0 is the bottom one).
constexpr int kWidth = 48;
constexpr int kHeight = 32;

// The boxes of a texture whose only ink is at the given texels.
GlyphInk inkOf(std::initializer_list<std::pair<int, int>> texels) {
  Texture texture;
  EXPECT_EQ(texture.allocatePixels(kWidth, kHeight, 4), kResultOk);
  for (const auto& [x, y] : texels) texture.pixels()[(y * kWidth + x) * 4 + 3] = 255;
  GlyphInk ink;
  ink.measure(texture);
  return ink;
}

struct BoxCase {
  const char* name;
  std::pair<int, int> inkTexel;
  int code;
  GlyphInkBox expected;
};

void expectBox(const GlyphInkBox& box, const GlyphInkBox& expected) {
  EXPECT_NEAR(box.left, expected.left, 1e-4f);
  EXPECT_NEAR(box.right, expected.right, 1e-4f);
  EXPECT_NEAR(box.bottom, expected.bottom, 1e-4f);
  EXPECT_NEAR(box.top, expected.top, 1e-4f);
}
}  // namespace

TEST(GlyphInk, EachCellsBoxReachesHalfATexelBeyondItsInkAndWhatBleedsIn) {
  const BoxCase cases[] = {
      // A texel reaches from half a texel before it to half a texel after it.
      {"ink inside the cell", {5, 25}, 13, {0.125f, 0.625f, 0.125f, 0.625f}},
      {"the neighbour's ink beside the cell", {5, 25}, 12, {1.0f, 0.0f, 1.0f, 0.0f}},
      {"the left neighbour's edge texel bleeds in", {3, 25}, 13, {0.0f, 0.125f, 0.125f, 0.625f}},
      {"that texel in its own cell", {3, 25}, 12, {0.625f, 1.0f, 0.125f, 0.625f}},
      {"the last column bleeds into the first across the edge", {47, 25}, 12, {0.0f, 0.125f, 0.125f, 0.625f}},
      {"the row below bleeds up", {5, 23}, 13, {0.125f, 0.625f, 0.0f, 0.125f}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GlyphInk ink = inkOf({c.inkTexel});
    const GlyphInkBox& box = ink.box(c.code);
    if (c.expected.isEmpty()) {
      EXPECT_TRUE(box.isEmpty());
    } else {
      EXPECT_FALSE(box.isEmpty());
      expectBox(box, c.expected);
    }
  }
}

TEST(GlyphInk, ACellWithoutInkIsEmptyAndATextureWithoutOpacityOrPixelsShowsCellsWhole) {
  GlyphInk ink = inkOf({});
  for (int code = 0; code < kGlyphCellColumns * kGlyphCellRows; ++code) EXPECT_TRUE(ink.box(code).isEmpty()) << code;
  expectBox(ink.box(kGlyphCellColumns * kGlyphCellRows), GlyphInkBox{});  // outside the grid: whole

  Texture opaque;
  ASSERT_EQ(opaque.allocatePixels(kWidth, kHeight, 3), kResultOk);
  ink.measure(opaque);
  expectBox(ink.box(13), GlyphInkBox{});
  const Texture empty;
  ink.measure(empty);
  expectBox(ink.box(13), GlyphInkBox{});
}

TEST(GlyphInk, TheFlatBatchCutsAGlyphsQuadAndTextureToItsBoxAndLeavesOutAnEmptyCellButNotItsSpark) {
  const GlyphInk ink = inkOf({{5, 25}});
  GlyphList glyphs;
  for (const int code : {13, 12}) {
    GlyphRecord* glyph = glyphs.allocateRecord();
    ASSERT_NE(glyph, nullptr);
    glyph->position.set(100.0f, 50.0f, 0.0f);
    glyph->code = static_cast<std::int8_t>(code);
    glyph->brightness = 1.0f;
    glyph->spark = code == 12;
    ASSERT_TRUE(glyphs.append(glyph));
  }
  FlatGlyphBatch batch;
  batch.build(glyphs, ink, false);
  ASSERT_EQ(batch.vertices().size(), 8u) << "cell 13's glyph and cell 12's spark";
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[1].texture, FlatBatchTexture::Spark);
  const GlyphCell cell = glyphCell(13);
  const FlatBatchVertex& lowerLeft = batch.vertices()[0];
  const FlatBatchVertex& upperRight = batch.vertices()[2];
  EXPECT_NEAR(lowerLeft.x, 100.0f - kGlyphHalfSize + 1.25f, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 50.0f - kGlyphHalfSize + 1.25f, 1e-4f);
  EXPECT_NEAR(upperRight.x, 100.0f - kGlyphHalfSize + 6.25f, 1e-4f);
  EXPECT_NEAR(upperRight.y, 50.0f - kGlyphHalfSize + 6.25f, 1e-4f);
  EXPECT_NEAR(lowerLeft.u, cell.u0 + kGlyphCellWidth * 0.125f, 1e-6f);
  EXPECT_NEAR(lowerLeft.v, cell.vBottom + kGlyphCellHeight * 0.125f, 1e-6f);
  EXPECT_NEAR(upperRight.u, cell.u0 + kGlyphCellWidth * 0.625f, 1e-6f);
  EXPECT_NEAR(upperRight.v, cell.vBottom + kGlyphCellHeight * 0.625f, 1e-6f);
  EXPECT_NEAR(batch.vertices()[4].x, 100.0f - kSparkHalfSize, 1e-4f) << "the spark keeps its whole square";
}
