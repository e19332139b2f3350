// The flat pass's vertex array leaves out what the view cannot show.
#include "effect/FlatGlyphBatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effect/GlyphQuads.h"

// Four glyphs, each with a spark, stand on one line at growing distances from the right edge of
// the view. The first build has no frustum and shows that all eight quads exist. The second shows
// that a glyph and its spark are tested against the view separately.
TEST(FlatGlyphBatch, AGlyphOutsideTheViewAddsNoQuadButItsSparkMayReachIn) {
  // The camera 500 units back from the field's middle, 50° high, aspect 1.33.
  Matrix4 base;
  base.setIdentity().translate(0.0f, 0.0f, -500.0f);
  const std::optional<ViewFrustum> frustum = viewFrustumOf(base, 50.0f, 1.33f, 1.0f, 2500.0f);
  ASSERT_TRUE(frustum);
  // Half the view's width at the glyphs' depth: aspect × distance × tan(half the angle), here 1.33
  // × 500 × tan 25°, about 310 units.
  const float edge = 1.33f * 500.0f * std::tan(25.0f * static_cast<float>(M_PI) / 180.0f);
  GlyphList glyphs;
  for (const float x : {0.0f, edge + 3.0f, edge + 15.0f, edge + 60.0f}) {
    GlyphRecord* glyph = glyphs.allocateRecord();
    ASSERT_NE(glyph, nullptr);
    glyph->position.set(x, 0.0f, 0.0f);
    glyph->brightness = 1.0f;
    glyph->spark = 1;
    ASSERT_TRUE(glyphs.append(glyph));
  }
  FlatGlyphBatch batch;
  batch.build(glyphs, GlyphInk{}, false);
  EXPECT_EQ(batch.vertices().size(), 4u * 8u) << "without a frustum every glyph and spark";

  batch.build(glyphs, GlyphInk{}, false, frustum);
  // In view: the middle glyph and its spark, the glyph reaching over the edge
  // and its spark, and the spark of the glyph just past the edge.
  ASSERT_EQ(batch.vertices().size(), 4u * 5u);
  // A glyph's spark comes straight after its own quad, so the textures alternate until the third
  // glyph is left out and two sparks meet.
  const FlatBatchTexture expected[] = {FlatBatchTexture::Glyphs, FlatBatchTexture::Spark, FlatBatchTexture::Glyphs,
                                       FlatBatchTexture::Spark, FlatBatchTexture::Spark};
  int quad = 0;
  // Neighbouring quads of one texture may share a run, so the quads are counted through the vertex
  // counts, four to a quad, and not by the number of runs.
  for (const FlatBatchRun& run : batch.runs())
    for (int q = 0; q < run.vertexCount / 4; ++q) EXPECT_EQ(run.texture, expected[quad++]) << "quad " << quad;
  EXPECT_EQ(quad, 5);
  EXPECT_FLOAT_EQ(batch.vertices().back().x, edge + 15.0f - kSparkHalfSize) << "the last spark's upper left corner";
}

TEST(FlatGlyphBatch, KeptTextureColoursGiveTheGlyphQuadsTheirColoursBrightnessAsGreyAndLeaveTheSparks) {
  GlyphList glyphs;
  GlyphRecord* glyph = glyphs.allocateRecord();
  ASSERT_NE(glyph, nullptr);
  glyph->color = {0.25f, 0.75f, 0.5f};
  glyph->brightness = 0.6f;
  glyph->spark = 1;
  ASSERT_TRUE(glyphs.append(glyph));
  FlatGlyphBatch batch;
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept);
    batch.keepsTextureColours = kept;
    batch.build(glyphs, GlyphInk{}, false);
    ASSERT_EQ(batch.vertices().size(), 8u);
    const FlatBatchVertex& quad = batch.vertices()[0];
    const FlatBatchVertex& spark = batch.vertices()[4];
    EXPECT_FLOAT_EQ(quad.r, kept ? 0.75f : 0.25f);
    EXPECT_FLOAT_EQ(quad.g, 0.75f);
    EXPECT_FLOAT_EQ(quad.b, kept ? 0.75f : 0.5f);
    EXPECT_FLOAT_EQ(quad.a, 0.6f) << "the fade stays";
    EXPECT_FLOAT_EQ(spark.r, 0.25f) << "a spark keeps the rain's colour";
    EXPECT_FLOAT_EQ(spark.b, 0.5f);
  }
}

TEST(FlatGlyphBatch, TheHeadsSelectionKeepsOnlyTheStreamsHeadsAndTheirSparks) {
  GlyphList glyphs;
  for (int i = 0; i < 4; ++i) {
    GlyphRecord* glyph = glyphs.allocateRecord();
    ASSERT_NE(glyph, nullptr);
    glyph->position.set(20.0f * static_cast<float>(i), 0.0f, 0.0f);
    glyph->brightness = 1.0f;
    glyph->head = i % 2 == 0 ? 1 : 0;
    glyph->spark = i == 0 ? 1 : 0;
    ASSERT_TRUE(glyphs.append(glyph));
  }
  FlatGlyphBatch batch;
  batch.build(glyphs, GlyphInk{}, false, std::nullopt, std::nullopt, GlyphSelection::All);
  EXPECT_EQ(batch.vertices().size(), 4u * 5u);
  batch.build(glyphs, GlyphInk{}, false, std::nullopt, std::nullopt, GlyphSelection::Heads);
  ASSERT_EQ(batch.vertices().size(), 4u * 3u) << "the heads 0 and 2 and the spark of 0";
  // Vertices 0 to 3 are glyph 0, 4 to 7 its spark, and 8 starts glyph 2, which stands at x = 2 ×
  // 20.
  EXPECT_FLOAT_EQ(batch.vertices()[8].x, 40.0f - kGlyphHalfSize) << "the second head's lower left corner";
}
