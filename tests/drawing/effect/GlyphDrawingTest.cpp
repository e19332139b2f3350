#include <cmath>

#include "EffectFixture.h"
#include "base/OpenGL.h"

namespace {
// Where a scene point at the given eye distance (20 for the fixture's default
// glyph depth) lands on the 160 × 120 frame through the 50° perspective at
// aspect 1.33: the frame's centre plus x and y scaled by cot(25°) / distance
// (x also divided by the aspect), in half-frame units.
struct ScreenPoint {
  int x, y;
};
ScreenPoint onScreen(float sceneX, float sceneY, double eyeDistance = 20.0) {
  const double f = 1.0 / std::tan(25.0 * M_PI / 180.0);
  const double ndcX = sceneX * f / 1.33 / eyeDistance;
  const double ndcY = sceneY * f / eyeDistance;
  return {static_cast<int>(std::lround(80.0 + ndcX * 80.0)), static_cast<int>(std::lround(60.0 + ndcY * 60.0))};
}
}  // namespace

TEST_F(EffectDrawing, ClearedFrameHasTheBackgroundColour) {
  effect.settings.backgroundColor = 0x00402010;  // red 0x10, green 0x20, blue 0x40
  effect.settings.unpackColors();
  setUp();
  paint();
  for (const auto& [x, y] : {std::pair{0, 0}, {159, 119}, {80, 60}, {10, 100}}) {
    const auto p = frame.pixel(x, y);
    EXPECT_EQ(p.r, 0x10) << x << "," << y;
    EXPECT_EQ(p.g, 0x20);
    EXPECT_EQ(p.b, 0x40);
  }
  EXPECT_EQ(host.presented, 1);
}

TEST_F(EffectDrawing, FlatGlyphLandsWhereItsTransformPutsItInItsColourAndCell) {
  paintSingleCell(effect.glyphTexture, 17);
  GlyphRecord& glyph = addGlyph(4.0f, 3.0f, false);
  glyph.code = 17;
  glyph.color = {1.0f, 0.5f, 0.0f};
  glyph.brightness = 0.5f;
  paint();
  const ScreenPoint centre = onScreen(4.0f, 3.0f);
  const auto p = frame.pixel(centre.x, centre.y);
  EXPECT_NEAR(p.r, 128, 2);  // colour × brightness blended over black
  EXPECT_NEAR(p.g, 64, 2);
  EXPECT_EQ(p.b, 0);
  // The quad is 10 units: about 32 pixels either side of its centre here, nothing beyond.
  const ScreenPoint inside = onScreen(4.0f + 3.0f, 3.0f + 3.0f);
  EXPECT_GT(frame.pixel(inside.x, inside.y).r, 100);
  const ScreenPoint right = onScreen(4.0f + 6.5f, 3.0f);
  EXPECT_EQ(frame.pixel(right.x, right.y).r, 0);
  const ScreenPoint below = onScreen(4.0f, 3.0f - 6.5f);
  EXPECT_EQ(frame.pixel(below.x, below.y).r, 0);

  glyph.code = 16;  // the neighbouring cell is dark in this texture
  paint();
  EXPECT_EQ(frame.pixel(centre.x, centre.y).r, 0);
}

TEST_F(EffectDrawing, HiddenAndTransparentGlyphsLeaveNoMark) {
  paintSingleCell(effect.glyphTexture, 0);
  struct Case {
    int delay;
    float brightness;
    bool drawn;
  };
  for (const Case c : {Case{1, 1.0f, false}, Case{0, 1.0f, true}, Case{-5, 1.0f, true}, Case{0, -0.4f, false}}) {
    effect.glyphStreams.glyphList().updateAndPrune([](GlyphRecord&) { return false; });
    GlyphRecord& glyph = addGlyph(0.0f, 0.0f, false);
    glyph.delay = c.delay;
    glyph.brightness = c.brightness;
    paint();
    EXPECT_EQ(frame.pixel(80, 60).r > 200, c.drawn) << "delay " << c.delay << " brightness " << c.brightness;
  }
}

TEST_F(EffectDrawing, SolidGlyphIsAnUntexturedSilhouetteUnlessMirrored) {
  paintUniform(effect.reflectionMap, {0, 255, 0, 255});
  addGlyph(0.0f, 0.0f, true).color = {1.0f, 1.0f, 1.0f};
  struct Case {
    int mode;
    int red, green;
  };
  // "Enabled": the glyph's own colour; "Mirrory": modulated by the reflection map.
  for (const Case c : {Case{1, 255, 255}, Case{2, 0, 255}}) {
    effect.settings.glyphMode3D = c.mode;
    paint();
    const auto p = frame.pixel(80, 60);
    EXPECT_NEAR(p.r, c.red, 2) << "mode " << c.mode;
    EXPECT_NEAR(p.g, c.green, 2) << "mode " << c.mode;
  }
}

TEST_F(EffectDrawing, SparkSurroundsASparkingHeadAtHalfItsBrightness) {
  paintUniform(effect.spark, {255, 255, 255, 255});
  effect.settings.glyphMode3D = 1;
  // Heads at scene depth 100, eye distance 120: the 40-unit spark is about 43 pixels across.
  constexpr double kDistance = 120.0;
  const ScreenPoint near = onScreen(12.0f, 0.0f, kDistance);
  const ScreenPoint above = onScreen(0.0f, 12.0f, kDistance);
  const ScreenPoint beyond = onScreen(25.0f, 0.0f, kDistance);
  for (bool solid : {false, true}) {
    effect.glyphStreams.glyphList().updateAndPrune([](GlyphRecord&) { return false; });
    GlyphRecord& head = addGlyph(0.0f, 0.0f, solid, 100.0f);
    head.code = 5;  // a transparent cell: only the spark shows around a flat head
    head.spark = 2;
    paint();
    // Lit 12 units out, past the 5-unit glyph; dark 25 units out, past the spark.
    EXPECT_NEAR(frame.pixel(near.x, near.y).r, 128, 2) << (solid ? "solid" : "flat");
    EXPECT_NEAR(frame.pixel(above.x, above.y).g, 128, 2) << (solid ? "solid" : "flat");
    EXPECT_EQ(frame.pixel(beyond.x, beyond.y).r, 0) << (solid ? "solid" : "flat");
    head.spark = 0;
    paint();
    EXPECT_EQ(frame.pixel(near.x, near.y).r, 0) << "no spark without the flag";
  }
}

TEST_F(EffectDrawing, RotationTurnsTheGlyphOnlyWhenSwitchedOn) {
  paintSingleCell(effect.glyphTexture, 0);
  GlyphRecord& glyph = addGlyph(0.0f, 0.0f, false);
  glyph.angle = static_cast<float>(M_PI / 2.0);  // edge-on: nothing visible
  effect.settings.glyphRotation = 0;
  paint();
  EXPECT_GT(frame.pixel(80 + 20, 60).r, 200);
  effect.settings.glyphRotation = 1;
  paint();
  EXPECT_EQ(frame.pixel(80 + 20, 60).r, 0);
}

TEST_F(EffectDrawing, DepthTestStaysOffAfterAFrame) {
  paint();
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(EffectDrawing, HallucinogenicFrameVeilsInsteadOfClearing) {
  effect.settings.hallucinogenic = 1;
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  paint();
  EXPECT_NEAR(frame.pixel(10, 10).r, 204, 1);  // 80 % of white over a black background
  paint();
  EXPECT_NEAR(frame.pixel(10, 10).r, 163, 1);
}
