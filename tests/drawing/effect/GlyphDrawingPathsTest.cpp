// The glyph passes drawn from vertex arrays against the reference drawing of
// one glyph at a time: the same seeded rain, with the built-in artwork, over a
// table of settings, must give the same picture to within rounding, as a
// whole frame and in the solid pass alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestEffectServices.h"
#include "OffscreenContext.h"
#include "OffscreenHost.h"
#include "base/OpenGL.h"
#include "effect/GlyphRainEffect.h"
#include "shell/PictureShape.h"

namespace {
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr float kUpdateSeconds = 1.0f / 60.0f;
constexpr int kUpdates = 5 * 60;  // long enough for streams to reach the bottom and glyphs to turn
constexpr std::uint32_t kSeed = 20261218;

// Rounding differences allowed between the two ways: at most 0.1 % of the
// pixels differ at all, and those by one step in a channel, two where stacked
// glyphs add up the rounding of the colour handed per vertex instead of as the
// current colour (about one pixel in 30,000 on llvmpipe), or where the batch
// has cut a flat glyph's quad to its ink: from corners elsewhere the renderer
// sets up the same texture mapping from other numbers, and llvmpipe's 8-bit
// bilinear weights round the other way at a few pixels of steep edges (about
// one pixel in 10,000 by two steps). With trails the first painted frame's
// rounding stays under the veil and the second adds its own: one step more
// and twice the two-step share.
constexpr int kMaxStep = 2;
constexpr double kMaxDifferingShare = 0.001;
constexpr double kMaxTwoStepSharePerFrame = 0.0002;

struct Case {
  const char* name;
  int characterSet;
  int glyphMode3D;
  int glyphRotation;
  int sparks;
  int hallucinogenic;
};

std::vector<std::uint8_t> readFrame() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glFinish();
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

struct FrameDifference {
  int differingPixels = 0;  // any channel differs
  int largestStep = 0;
  int twoStepPixels = 0;    // a channel differs by more than one step
  int litPixels = 0;        // pixels of the reference that are not black: the picture is not empty
};

FrameDifference compare(const std::vector<std::uint8_t>& reference, const std::vector<std::uint8_t>& batched) {
  FrameDifference d;
  for (std::size_t p = 0; p < reference.size(); p += 4) {
    int step = 0;
    for (int c = 0; c < 3; ++c) step = std::max(step, std::abs(reference[p + c] - batched[p + c]));
    if (step > 0) ++d.differingPixels;
    if (step > 1) ++d.twoStepPixels;
    d.largestStep = std::max(d.largestStep, step);
    if (reference[p] || reference[p + 1] || reference[p + 2]) ++d.litPixels;
  }
  return d;
}

class GlyphDrawingPaths : public ::testing::TestWithParam<Case> {
 protected:
  GlyphDrawingPaths() : frame(kWidth, kHeight), host(frame), effect(effectServices(services, host)) {}

  void SetUp() override {
    ASSERT_TRUE(frame.isValid());
    const Case& c = GetParam();
    effect.overlayState = &overlays;
    effect.settings.characterSet = c.characterSet;
    effect.settings.glyphMode3D = c.glyphMode3D;
    effect.settings.glyphRotation = c.glyphRotation;
    effect.settings.sparks = c.sparks;
    effect.settings.hallucinogenic = c.hallucinogenic;
    // The tolerances above were measured on the stretched picture's rounding;
    // the shape only changes the projection that both paths share.
    effect.pictureShape = kStretchToScreen;
    ASSERT_EQ(effect.initialize(nullptr, dc()), kResultOk);
    effect.random.seed(kSeed);  // the tapes and the rain from a fixed seed
    effect.glyphStreams.fillTapes(effect.glyphMeshes.count());
    for (int i = 0; i < kUpdates; ++i) {
      effect.glyphStreams.advanceGlyphs(kUpdateSeconds, effect.cameraZTranslation());
      effect.backgroundLines.advanceLines(kUpdateSeconds, effect.viewWidth, effect.viewHeight);
    }
    clock.advanceSeconds(60.0);  // past the start-up message and logo
  }

  // The frame the given path paints from the rain as it stands. Noise draws
  // from the effect's randomness, so each path starts it from the same seed;
  // with trails two frames are painted, the second veiling the first.
  std::vector<std::uint8_t> paintWith(GlyphRainEffect::GlyphDrawingPath path) {
    effect.glyphDrawingPath = path;
    effect.random.seed(kSeed + 1);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < paintedFrames(); ++i) effect.paint(nullptr, dc());
    return readFrame();
  }
  // The solid pass on its own over black, as the given path draws it.
  std::vector<std::uint8_t> solidPassWith(GlyphRainEffect::GlyphDrawingPath path) {
    effect.glyphDrawingPath = path;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    effect.prepareDepthLayers();  // as paint does
    effect.drawSolidGlyphs();
    return readFrame();
  }
  DeviceContext dc() { return reinterpret_cast<DeviceContext>(&frame); }
  int paintedFrames() const { return GetParam().hallucinogenic ? 2 : 1; }

  // `frames`: how many painted frames the picture holds.
  void expectWithinRounding(const FrameDifference& d, const char* what, int leastLit, int frames) {
    const int pixels = kWidth * kHeight;
    EXPECT_GT(d.litPixels, leastLit) << what;
    EXPECT_LE(d.largestStep, kMaxStep + frames - 1) << what;
    EXPECT_LE(d.differingPixels, static_cast<int>(pixels * kMaxDifferingShare)) << what;
    EXPECT_LE(d.twoStepPixels, static_cast<int>(pixels * kMaxTwoStepSharePerFrame * frames)) << what;
    std::printf("[ %-15s %-6s ] %d of %d pixels differ, %d by two steps; %d lit\n", GetParam().name, what,
                d.differingPixels, pixels, d.twoStepPixels, d.litPixels);
  }

  TestServices services;  // before the effect, which runs on them
  ManualClock& clock = services.clock;
  OffscreenContext frame;
  OffscreenHost host;
  ProcessOverlays overlays;
  GlyphRainEffect effect;
};
}  // namespace

TEST_P(GlyphDrawingPaths, BatchedPassesPaintWhatTheGlyphByGlyphPassesPaint) {
  const std::vector<std::uint8_t> reference = paintWith(GlyphRainEffect::GlyphDrawingPath::PerGlyph);
  const std::vector<std::uint8_t> batched = paintWith(GlyphRainEffect::GlyphDrawingPath::Batched);
  expectWithinRounding(compare(reference, batched), "frame", kWidth * kHeight / 20, paintedFrames());  // the rain covers the frame
}

TEST_P(GlyphDrawingPaths, BatchedSolidPassPaintsWhatTheGlyphByGlyphSolidPassPaints) {
  const std::vector<std::uint8_t> reference = solidPassWith(GlyphRainEffect::GlyphDrawingPath::PerGlyph);
  const std::vector<std::uint8_t> batched = solidPassWith(GlyphRainEffect::GlyphDrawingPath::Batched);
  const FrameDifference d = compare(reference, batched);
  if (GetParam().glyphMode3D == 0) {
    EXPECT_EQ(d.litPixels, 0) << "no solid glyphs without 3D";
    EXPECT_EQ(d.differingPixels, 0);
    return;
  }
  expectWithinRounding(d, "solid", kWidth * kHeight / 200, 1);
}

// Every character set with the default settings, then the 3D modes, rotation,
// sparks and trails on a few of them.
INSTANTIATE_TEST_SUITE_P(
    Settings, GlyphDrawingPaths,
    ::testing::Values(Case{"Rain1", 0, 1, 0, 1, 0}, Case{"Rain2", 1, 1, 0, 1, 0}, Case{"Binary", 2, 1, 0, 1, 0},
                      Case{"AllChars", 3, 1, 0, 1, 0}, Case{"Numeric", 4, 1, 0, 1, 0}, Case{"Symbols", 5, 1, 0, 1, 0},
                      Case{"Alphabet", 6, 1, 0, 1, 0}, Case{"AlphaNumeric", 7, 1, 0, 1, 0},
                      Case{"Invaders", 8, 1, 0, 1, 0}, Case{"FlatOnly", 0, 0, 0, 1, 0},
                      Case{"Mirrory", 1, 2, 0, 1, 0}, Case{"Rotation", 0, 1, 1, 1, 0},
                      Case{"RotationMirrory", 3, 2, 1, 1, 0}, Case{"NoSparks", 0, 1, 0, 0, 0},
                      Case{"Trails", 0, 1, 0, 1, 1}, Case{"TrailsRotation", 7, 0, 1, 1, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
