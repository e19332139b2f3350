// The glow: a stream's head gives off light around it in its own colour, the
// rest of the frame stays exactly as it is without glow, and the light spreads
// over the same share of the view at every size.
#include <cstring>
#include <vector>

#include "EffectFixture.h"
#include "base/OpenGL.h"
#include "effect/BackgroundVeil.h"
#include "effect/GlowLook.h"

namespace {
int brightness(const OffscreenContext::Pixel& p) { return p.r + p.g + p.b; }

std::vector<OffscreenContext::Pixel> wholeFrame(const OffscreenContext& frame) {
  std::vector<OffscreenContext::Pixel> pixels;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) pixels.push_back(frame.pixel(x, y));
  return pixels;
}

bool samePixel(const OffscreenContext::Pixel& a, const OffscreenContext::Pixel& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

// Fully inked glyphs on a 640 x 480 frame, where a glyph at scene depth 92 is
// 40 pixels square (from 300 to 340 across in the middle), drawn with the glow
// the test asks for.
class GlowDrawing : public ::testing::Test, public EffectScene {
 protected:
  static constexpr float kDepth = 92.0f;
  GlowDrawing() : EffectScene(640, 480) {}
  void SetUp() override {
    ASSERT_TRUE(frame.isValid());
    paintUniform(effect.glyphTexture, {255, 255, 255, 255});
    ASSERT_TRUE(setUpGraphics());
  }
  void useGlow(int glow) {
    effect.settings.glow = glow;
    ASSERT_TRUE(setUpGraphics());
  }
  GlyphRecord& addHead(ColorRgb colour = {1.0f, 1.0f, 1.0f}) {
    GlyphRecord& glyph = addGlyph(0.0f, 0.0f, false, kDepth);
    glyph.head = 1;
    glyph.color = colour;
    return glyph;
  }
};

TEST_F(GlowDrawing, AHeadLightsItsSurroundingsAndTheFarCornersStayBlack) {
  addHead();
  for (int glow : {kGlowOff, kGlowSoft, kGlowStrong}) {
    useGlow(glow);
    paint();
    EXPECT_EQ(brightness(frame.pixel(320, 240)), 3 * 255) << "the glyph itself, glow " << glow;
    const int beside = brightness(frame.pixel(294, 240));  // 6 pixels left of the glyph
    const int above = brightness(frame.pixel(320, 266));   // 6 pixels above it
    if (glow == kGlowOff) {
      EXPECT_EQ(beside, 0);
      EXPECT_EQ(above, 0);
    } else {
      EXPECT_GT(beside, 30) << "glow " << glow;
      EXPECT_GT(above, 30) << "glow " << glow;
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 160}})
      EXPECT_EQ(brightness(frame.pixel(x, y)), 0) << x << "," << y << " glow " << glow;
  }
}

TEST_F(GlowDrawing, StrongReachesFartherThanSoft) {
  addHead();
  useGlow(kGlowSoft);
  paint();
  const int soft = brightness(frame.pixel(280, 240));  // 20 pixels left of the glyph
  useGlow(kGlowStrong);
  paint();
  const int strong = brightness(frame.pixel(280, 240));
  EXPECT_GT(strong, soft + 20);
}

TEST_F(GlowDrawing, TheLightIsTheHeadsOwnColour) {
  addHead({1.0f, 0.0f, 0.0f});
  useGlow(kGlowStrong);
  paint();
  const auto p = frame.pixel(294, 240);
  EXPECT_GT(p.r, 20);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 0);
}

TEST_F(GlowDrawing, TheStreamsOtherGlyphsDoNotGlow) {
  addGlyph(0.0f, 0.0f, false, kDepth);  // bright, but not a head
  useGlow(kGlowStrong);
  paint();
  EXPECT_EQ(brightness(frame.pixel(294, 240)), 0);
}

TEST_F(GlowDrawing, ASolidHeadAndASparkGlowToo) {
  GlyphRecord& solid = addGlyph(0.0f, 0.0f, true, kDepth);
  solid.head = 1;
  useGlow(kGlowSoft);
  paint();
  EXPECT_GT(brightness(frame.pixel(294, 240)), 30) << "around the solid head";

  solid.brightness = 0.0f;  // hidden: only the spark of another head is left
  paintUniform(effect.glyphTexture, {0, 0, 0, 0});
  paintUniform(effect.spark, {255, 255, 255, 255});
  ASSERT_TRUE(setUpGraphics());
  GlyphRecord& sparking = addHead();
  sparking.spark = 1;
  paint();
  bool litOutsideSpark = false;  // the spark's square is grey, half as bright as the glyph
  for (int x = 0; x < 640; ++x)
    if (brightness(frame.pixel(x, 240)) > 0 && brightness(frame.pixel(x, 240)) < 100) litOutsideSpark = true;
  EXPECT_TRUE(litOutsideSpark) << "the spark's square fades out into its glow";
}

// On a software renderer, which OSMesa's is, "Automatic" is no glow at all:
// the frame is the one without glow, pixel for pixel.
TEST_F(GlowDrawing, AutomaticOnASoftwareRendererDrawsExactlyTheFrameWithoutGlow) {
  addHead();
  effect.settings.backgroundColor = 0x00102030;
  effect.settings.unpackColors();
  useGlow(kGlowOff);
  paint();
  const auto off = wholeFrame(frame);
  useGlow(kGlowAutomatic);
  EXPECT_EQ(effect.glowStrength, GlowStrength::None);
  paint();
  const auto automatic = wholeFrame(frame);
  ASSERT_EQ(off.size(), automatic.size());
  for (std::size_t i = 0; i < off.size(); ++i) ASSERT_TRUE(samePixel(off[i], automatic[i])) << "pixel " << i;
}

// Where no glow reaches, the background colour and the glyphs stay exact.
TEST_F(GlowDrawing, FarFromAnyHeadTheFrameIsTheOneWithoutGlow) {
  addHead().position.x = -40.0f;                          // a head on the left
  addGlyph(40.0f, 0.0f, false, kDepth).brightness = 0.6f;  // a dim glyph on the right
  effect.settings.backgroundColor = 0x00102030;
  effect.settings.unpackColors();
  useGlow(kGlowOff);
  paint();
  const auto off = wholeFrame(frame);
  useGlow(kGlowSoft);
  paint();
  const auto soft = wholeFrame(frame);
  int changedOnTheRight = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 400; x < 640; ++x)
      if (!samePixel(off[y * 640 + x], soft[y * 640 + x])) ++changedOnTheRight;
  EXPECT_EQ(changedOnTheRight, 0) << "the dim glyph and the background around it";
  bool glowsOnTheLeft = false;
  for (int x = 0; x < 320; ++x)
    if (!samePixel(off[240 * 640 + x], soft[240 * 640 + x])) glowsOnTheLeft = true;
  EXPECT_TRUE(glowsOnTheLeft) << "the head's own surroundings do glow";
}

// Under the hallucinogenic veil the picture stays, the target's corner too.
TEST_F(GlowDrawing, UnderTheVeilTheOldPictureInTheTargetsCornerStays) {
  addHead();
  effect.settings.hallucinogenic = 1;
  for (int glow : {kGlowOff, kGlowSoft}) {
    useGlow(glow);
    glClearColor(0.0f, 200.0f / 255.0f, 0.0f, 1.0f);  // the old picture
    glClear(GL_COLOR_BUFFER_BIT);
    paint();
    const auto corner = frame.pixel(20, 20);  // inside the glow's corner, far from the head
    EXPECT_NEAR(corner.g, 160, 1) << "a fifth of the way to black, glow " << glow;
    EXPECT_EQ(corner.r, 0);
  }
}

TEST_F(GlowDrawing, TheStartUpMessageGlows) {
  paintSingleCell(effect.messageFont, 'X' - 32);
  std::strcpy(effect.settings.messageLine1, "XXXX");
  effect.introClock.start();
  useGlow(kGlowOff);
  paint();
  const auto off = wholeFrame(frame);
  useGlow(kGlowStrong);
  paint();
  const auto strong = wholeFrame(frame);
  int brighter = 0;
  for (std::size_t i = 0; i < off.size(); ++i)
    if (brightness(strong[i]) > brightness(off[i])) ++brighter;
  EXPECT_GT(brighter, 500) << "the light spreads around the letters";
}

// Each monitor's view glows in itself, and nothing is drawn beside the monitors.
TEST_F(GlowDrawing, EachMonitorGlowsAndNothingIsDrawnBesideThem) {
  addHead();
  effect.monitorViewports = {{0, 0, 320, 480}, {320, 120, 320, 240}};
  useGlow(kGlowSoft);
  glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  paint();
  for (const auto& [x, y] : {std::pair{480, 40}, {480, 440}, {340, 119}, {620, 360}}) {
    const auto p = frame.pixel(x, y);
    EXPECT_TRUE(p.r == 255 && p.g == 0 && p.b == 255) << x << "," << y << " lies on no monitor";
  }
  // The glyph in each view's middle, 20 pixels square in both (the primary is half as wide, the second half as high).
  EXPECT_GT(brightness(frame.pixel(146, 240)), 30) << "beside the glyph on the primary";
  EXPECT_GT(brightness(frame.pixel(467, 240)), 30) << "beside the glyph on the second monitor";
  EXPECT_EQ(brightness(frame.pixel(330, 130)), 0) << "the second monitor's corner";
  EXPECT_EQ(brightness(frame.pixel(10, 10)), 0) << "the primary's corner";
}

// The light spreads over the same share of the view at 320 x 240 and at twice that.
TEST(GlowSizes, TheLightCoversTheSameShareOfTheViewAtEverySize) {
  std::vector<int> profiles[2];
  for (int scale : {2, 4}) {
    EffectScene scene(160 * scale, 120 * scale);
    ASSERT_TRUE(scene.frame.isValid());
    paintUniform(scene.effect.glyphTexture, {255, 255, 255, 255});
    scene.effect.settings.glow = kGlowStrong;
    ASSERT_TRUE(scene.setUpGraphics());
    scene.addGlyph(0.0f, 0.0f, false, 92.0f).head = 1;
    scene.paint();
    // Left of the glyph (whose edge is at 75 of 160), outwards.
    for (int offset : {1, 2, 3, 4, 5}) profiles[scale / 2 - 1].push_back(
        brightness(scene.frame.pixel((75 - offset) * scale, 60 * scale)));
  }
  for (std::size_t i = 0; i < profiles[0].size(); ++i)
    EXPECT_NEAR(profiles[0][i], profiles[1][i], 3 * 12) << "offset " << i;
  EXPECT_GT(profiles[0][0], profiles[0][4]) << "fading outwards";
}

// The dialog's previews are small views: the glow lights a head's
// surroundings there too, Strong farther than Soft, and Off not at all. The
// sizes are those of the glyph options page's and the looks page's samples at
// 96 DPI, and of a view as flat as the sample was before the looks page.
class GlowInPreviewSizes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GlowInPreviewSizes, AHeadLightsItsSurroundingsThere) {
  const auto [width, height] = GetParam();
  int litBeside[3] = {};
  for (int glow : {kGlowOff, kGlowSoft, kGlowStrong}) {
    EffectScene scene(width, height);
    ASSERT_TRUE(scene.frame.isValid());
    paintUniform(scene.effect.glyphTexture, {255, 255, 255, 255});
    scene.effect.settings.glow = glow;
    ASSERT_TRUE(scene.setUpGraphics());
    scene.addGlyph(0.0f, 0.0f, false, 92.0f).head = 1;
    scene.paint();
    // The head's left edge along the middle row, then 2 pixels further out.
    int edge = 0;
    while (edge < width / 2 && brightness(scene.frame.pixel(edge, height / 2)) < 3 * 200) ++edge;
    ASSERT_LT(edge, width / 2) << "the head is drawn";
    ASSERT_GE(edge, 3);
    litBeside[glow] = brightness(scene.frame.pixel(edge - 2, height / 2));
  }
  EXPECT_EQ(litBeside[kGlowOff], 0);
  EXPECT_GT(litBeside[kGlowSoft], 20) << width << " x " << height;
  EXPECT_GT(litBeside[kGlowStrong], litBeside[kGlowSoft]) << width << " x " << height;
}

INSTANTIATE_TEST_SUITE_P(Samples, GlowInPreviewSizes,
                         ::testing::Values(std::pair{201, 148}, std::pair{232, 226}, std::pair{200, 30}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
