// Each glyph cell's ink box: the part of the cell that sampling of the texture
// (bilinear, at full size and at the smaller mipmap levels) can give any
// opacity, found from the pixels, with what bleeds in from a neighbouring cell
// and across the texture's repeating edge; and the flat batch's use of it.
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
  int level;
  GlyphInkBox expected;
};

void expectBox(const GlyphInkBox& box, const GlyphInkBox& expected) {
  EXPECT_NEAR(box.left, expected.left, 1e-4f);
  EXPECT_NEAR(box.right, expected.right, 1e-4f);
  EXPECT_NEAR(box.bottom, expected.bottom, 1e-4f);
  EXPECT_NEAR(box.top, expected.top, 1e-4f);
}
}  // namespace

TEST(GlyphInk, EachCellsBoxReachesWhereSamplingAtEachLevelCarriesItsInkAndWhatBleedsIn) {
  constexpr GlyphInkBox kEmpty{1.0f, 0.0f, 1.0f, 0.0f};
  const BoxCase cases[] = {
      // At full size a texel reaches from half a texel before it to half a texel after it.
      {"ink inside the cell", {5, 25}, 13, 0, {0.125f, 0.625f, 0.125f, 0.625f}},
      {"the neighbour's ink beside the cell", {5, 25}, 12, 0, kEmpty},
      {"the left neighbour's edge texel bleeds in", {3, 25}, 13, 0, {0.0f, 0.125f, 0.125f, 0.625f}},
      {"that texel in its own cell", {3, 25}, 12, 0, {0.625f, 1.0f, 0.125f, 0.625f}},
      {"the last column bleeds into the first across the edge", {47, 25}, 12, 0, {0.0f, 0.125f, 0.125f, 0.625f}},
      {"the row below bleeds up", {5, 23}, 13, 0, {0.125f, 0.625f, 0.0f, 0.125f}},
      // At level 1 its block of 2 × 2 texels reaches a level-1 texel (two) beyond on either side, less half of one.
      {"level 1 inside the cell", {5, 25}, 13, 1, {0.0f, 0.75f, 0.0f, 0.75f}},
      {"level 1 reaches the neighbour", {5, 25}, 12, 1, {0.75f, 1.0f, 0.0f, 0.75f}},
      {"level 2 fills the cell", {5, 25}, 13, 2, {0.0f, 1.0f, 0.0f, 1.0f}},
      {"level 2 reaches half the neighbour", {5, 25}, 12, 2, {0.5f, 1.0f, 0.0f, 1.0f}},
      {"past the last level the whole cell", {5, 25}, 12, GlyphInk::kLevels, {0.0f, 1.0f, 0.0f, 1.0f}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GlyphInk ink = inkOf({c.inkTexel});
    const GlyphInkBox& box = ink.box(c.code, c.level);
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
  for (int code = 0; code < kGlyphCellColumns * kGlyphCellRows; ++code) EXPECT_TRUE(ink.box(code, 0).isEmpty()) << code;
  expectBox(ink.box(kGlyphCellColumns * kGlyphCellRows, 0), GlyphInkBox{});  // outside the grid: whole

  Texture opaque;
  ASSERT_EQ(opaque.allocatePixels(kWidth, kHeight, 3), kResultOk);
  ink.measure(opaque);
  expectBox(ink.box(13, 0), GlyphInkBox{});
  const Texture empty;
  ink.measure(empty);
  expectBox(ink.box(13, 0), GlyphInkBox{});
}

TEST(GlyphInk, TheFlatBatchCutsANearGlyphToItsBoxAFarOrUnknownOneNotAndLeavesOutAnEmptyCellButNotItsSpark) {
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
  // The glyphs 500 units in front of the eye; the texture has 0.4 texels per unit.
  Matrix4 base;
  base.setIdentity().translate(0.0f, 0.0f, -500.0f);
  const std::optional<ViewFrustum> frustum = viewFrustumOf(base, 50.0f, 1.33f, 1.0f, 2500.0f);
  ASSERT_TRUE(frustum);
  const GlyphTextureSampling fine{0.4f, 0.4f, 1000.0f, 1000.0f, true};  // a glyph texel over about 5 pixels: level 0
  FlatGlyphBatch batch;
  batch.build(glyphs, ink, false, frustum, fine);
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

  // Three texels a pixel read levels 1 and 2: cell 12 then has ink of cell 13's, and cell 13 is whole.
  GlyphTextureSampling coarse{0.4f, 0.4f, 100.0f, 100.0f, true};
  batch.build(glyphs, ink, false, frustum, coarse);
  ASSERT_EQ(batch.vertices().size(), 12u);
  EXPECT_NEAR(batch.vertices()[0].x, 100.0f - kGlyphHalfSize, 1e-4f);
  EXPECT_NEAR(batch.vertices()[2].x, 100.0f + kGlyphHalfSize, 1e-4f);
  EXPECT_NEAR(batch.vertices()[4].x, 100.0f, 1e-4f) << "cell 12 from its middle";
  // Without smaller levels only the full-size one is read, however small the glyph.
  coarse.mipmapped = false;
  batch.build(glyphs, ink, false, frustum, coarse);
  ASSERT_EQ(batch.vertices().size(), 8u);
  EXPECT_NEAR(batch.vertices()[0].x, 100.0f - kGlyphHalfSize + 1.25f, 1e-4f);
  // A bias two levels coarser takes the fine view to level 1: cell 12 reaches in.
  GlyphTextureSampling biased = fine;
  biased.levelBias = 2.0f;
  batch.build(glyphs, ink, false, frustum, biased);
  ASSERT_EQ(batch.vertices().size(), 12u);
  EXPECT_NEAR(batch.vertices()[4].x, 100.0f - kGlyphHalfSize + 7.5f, 1e-4f) << "cell 12 from three quarters";

  // Turned edge-on a glyph may be read at any level; so may one whose depth is not known.
  batch.build(glyphs, ink, false);
  ASSERT_EQ(batch.vertices().size(), 12u);
  EXPECT_NEAR(batch.vertices()[4].x, 100.0f - kGlyphHalfSize, 1e-4f) << "whole cells";
  glyphs[0].angle = 1.5707964f;
  batch.build(glyphs, ink, true, frustum, fine);
  EXPECT_NEAR(batch.vertices()[1].y - batch.vertices()[2].y, -2.0f * kGlyphHalfSize, 1e-4f) << "cell 13 whole";
}
