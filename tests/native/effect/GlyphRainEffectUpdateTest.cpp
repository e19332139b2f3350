// The effect's update: its own clock, then glyphs, then lines, then the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "TestEffectServices.h"
#include "effect/GlyphRainEffect.h"
#include "effect/SceneView.h"
#include "base/ResultCode.h"
#include "shell/PictureShape.h"

namespace {
// What the frame saw of the simulation when it was drawn.
struct FrameView {
  // One frame's copy of a few simulation values, taken by value so that later updates cannot
  // change what an earlier frame recorded.
  int glyphs;
  int lines;
  int stepsOfFirstGlyph;
  float firstLineY;
};

// Replaces painting with a note of the simulation's state. Each paint that runFrame asks for
// leaves one FrameView, so the tests can count the paints and pass null for the window and the
// device context.
class RecordingEffect : public GlyphRainEffect {
 public:
  explicit RecordingEffect(const EffectServices& services) : GlyphRainEffect(services) {}
  std::vector<FrameView> frames;
  int paint(WindowHandle, DeviceContext) override {
    const GlyphList& list = glyphStreams.glyphList();
    const auto& lines = backgroundLines.lineList();
    // -1 stands for an empty list, whose element 0 must not be read. A glyph that has just started
    // has age 0, so the two cases stay apart.
    frames.push_back({list.count(), static_cast<int>(lines.size()), list.count() ? list[0].age : -1,
                      lines.empty() ? -1.0f : lines[0].position.y});
    return 0;
  }
};

class EffectUpdate : public ::testing::Test {
 protected:
  TestServices services;
  ManualClock& clock = services.clock;  // every update clock started by a test reads this
};
}  // namespace

TEST_F(EffectUpdate, FirstUpdateSpawnsWithoutSteppingAndDrawsOnce) {
  RecordingEffect effect(effectServices(services));
  effect.viewWidth = 1024;
  effect.viewHeight = 768;
  effect.glyphStreams.fillTapes(96);
  EXPECT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
  ASSERT_EQ(effect.frames.size(), 1u);
  const FrameView& frame = effect.frames[0];
  EXPECT_GT(frame.glyphs, 0);             // advanced before drawing
  EXPECT_EQ(frame.stepsOfFirstGlyph, 0);  // the first update sees no time
  EXPECT_EQ(frame.lines, 1);
  // The line still stands at the view's height, 768, because no time has passed to move it.
  EXPECT_EQ(frame.firstLineY, 768.0f);
}

TEST_F(EffectUpdate, LaterUpdatesAdvanceByTheTimeSinceThePreviousOne) {
  RecordingEffect effect(effectServices(services));
  effect.viewWidth = 1024;
  effect.viewHeight = 768;
  effect.glyphStreams.fillTapes(96);
  ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
  // The speed is taken from the line itself, and only after the first update, because that update
  // puts the line into the list.
  const float lineSpeed = effect.backgroundLines.lineList()[0].velocity.y;
  clock.advanceSeconds(0.25);
  ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
  ASSERT_EQ(effect.frames.size(), 2u);
  EXPECT_NEAR(effect.frames[1].firstLineY, 768.0f + 0.25f * lineSpeed, 1e-3f);
  // Every glyph stepped: 0.25 s is more than the longest step period.
  const GlyphList& list = effect.glyphStreams.glyphList();
  // The check runs over the entire list, so it includes the glyphs that started with a delay:
  // their age counts steps as well.
  for (int i = 0; i < list.count(); ++i) EXPECT_GT(list[i].age, 0);
  ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);  // at once: no time, no fall
  EXPECT_EQ(effect.frames[2].firstLineY, effect.frames[1].firstLineY);
}

TEST_F(EffectUpdate, HallucinogenicModeDrawsTheSameUpdateTwice) {
  for (int hallucinogenic : {0, 1}) {
    RecordingEffect effect(effectServices(services));
    effect.settings.hallucinogenic = hallucinogenic;
    effect.viewWidth = 1024;
    effect.viewHeight = 768;
    effect.glyphStreams.fillTapes(96);
    for (int update = 0; update < 3; ++update) {
      // The clock belongs to the fixture, so it runs on between the two passes of the outer loop:
      // the second effect is built when 0.3 s have already gone by.
      clock.advanceSeconds(0.1);
      ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
    }
    const std::size_t framesPerUpdate = hallucinogenic ? 2 : 1;
    // Three updates give 3 frames, or 6 in hallucinogenic mode. The pairs to compare are then 0
    // and 1, 2 and 3, 4 and 5, hence the step of 2 below.
    ASSERT_EQ(effect.frames.size(), 3 * framesPerUpdate);
    if (hallucinogenic) {
      for (std::size_t f = 0; f < effect.frames.size(); f += 2) {
        EXPECT_EQ(effect.frames[f].glyphs, effect.frames[f + 1].glyphs);
        EXPECT_EQ(effect.frames[f].stepsOfFirstGlyph, effect.frames[f + 1].stepsOfFirstGlyph);
        EXPECT_EQ(effect.frames[f].firstLineY, effect.frames[f + 1].firstLineY);
      }
    }
  }
}

TEST_F(EffectUpdate, SpawnFillsTheFieldOfTheCamera) {
  for (float zoom : {-100.0f, 10.0f, 100.0f}) {
    RecordingEffect effect(effectServices(services));
    effect.settings.zoomSpeed = zoom;
    // Where scene initialisation puts the camera; the spawn reads it back.
    effect.camera.setIdentity().translate(0.0f, 0.0f, cameraStartZ(zoom));
    // Zoom 10 gives -520, -100 gives -300 and 100 gives -700.
    EXPECT_EQ(effect.cameraZTranslation(), -500.0f - 2.0f * zoom);
    ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
    const GlyphList& list = effect.glyphStreams.glyphList();
    for (int i = 0; i < list.count(); ++i) {
      const GlyphRecord& glyph = list[i];
      // stepDelta is the change of y in one step and is negative for a fall, so a flat stream's
      // -10 means a spacing of 10.
      const float spacing = -glyph.stepDelta;
      const float top = streamField(glyph.position.z, effect.cameraZTranslation(), spacing).halfHeight;
      // No time has passed, so each glyph is still where it was spawned: with delay 3 and spacing
      // 10 it stands 30 above the top of the field.
      EXPECT_NEAR(glyph.position.y, top + static_cast<float>(glyph.delay) * spacing, 1e-3f);
    }
  }
}

// New streams fill the field of the views' shapes: the one view's, the one
// that covers every monitor's, or the picture's own when stretched.
TEST_F(EffectUpdate, SpawnFillsTheFieldOfEveryViewsShape) {
  const FieldScale wide = glyphProjection(true, 1920, 1080).field;
  const FieldScale tall = glyphProjection(true, 1080, 1920).field;
  const struct {
    int shape;
    int width, height;
    std::vector<Viewport> monitors;
    // The scale the spawn must have used. An empty one leaves the picture's field as it is; two
    // monitors of different shapes take the width of the wide one and the height of the tall one,
    // so that neither shows an unfilled edge.
    FieldScale field;
  } cases[] = {
      {kStretchToScreen, 1920, 1080, {}, {}},
      {kKeepProportions, 1920, 1080, {}, wide},
      {kKeepProportions, 1080, 1920, {}, tall},
      {kKeepProportions, 3000, 1920, {{0, 0, 1920, 1080}, {1920, 0, 1080, 1920}}, {wide.width, tall.height}},
      {kStretchToScreen, 3000, 1920, {{0, 0, 1920, 1080}, {1920, 0, 1080, 1920}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " " << c.width << "x" << c.height << ", "
                                    << c.monitors.size() << " monitors");
    RecordingEffect effect(effectServices(services));
    effect.pictureShape = c.shape;
    effect.viewWidth = c.width;
    effect.viewHeight = c.height;
    effect.monitorViewports = c.monitors;
    effect.glyphStreams.fillTapes(96);
    ASSERT_EQ(effect.runFrame(nullptr, nullptr), kResultOk);
    const GlyphList& list = effect.glyphStreams.glyphList();
    ASSERT_GT(list.count(), 0);
    for (int i = 0; i < list.count(); ++i) {
      const GlyphRecord& glyph = list[i];
      const float spacing = -glyph.stepDelta;
      // The field is worked out again from the glyph's own depth, because a stream further from
      // the camera has a larger field to fill.
      const StreamField field = streamField(glyph.position.z, effect.cameraZTranslation(), spacing, c.field);
      EXPECT_NEAR(glyph.position.y, field.halfHeight + static_cast<float>(glyph.delay) * spacing, 1e-3f);
      EXPECT_LE(std::fabs(glyph.position.x), field.halfWidth);
    }
  }
}

// The entry destroys the effect through a base pointer of the framework.
static_assert(std::is_base_of_v<SaverFramework, GlyphRainEffect>);
