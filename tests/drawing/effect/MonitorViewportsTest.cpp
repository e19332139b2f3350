// A frame over two monitors: the 160 × 120 frame holds a primary monitor on its
// left half and a shorter second monitor on its right half, centred in height.
#include <cstring>

#include "EffectFixture.h"
#include "base/OpenGL.h"

namespace {
bool isLit(const OffscreenContext::Pixel& p) { return p.r + p.g + p.b > 30; }
bool isMarker(const OffscreenContext::Pixel& p) { return p.r == 255 && p.g == 0 && p.b == 255; }
}  // namespace

class MonitorViewports : public EffectDrawing {
 protected:
  void SetUp() override {
    EffectDrawing::SetUp();
    effect.monitorViewports = {{0, 0, 80, 120}, {80, 30, 80, 60}};
    effect.primaryViewport = 0;
    // What the window showed before: a frame drawn only inside the viewports leaves it.
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  }
};

TEST_F(MonitorViewports, EachMonitorShowsTheRainAndNothingIsDrawnBesideThem) {
  paintUniform(effect.glyphTexture, {255, 255, 255, 255});
  addGlyph(0.0f, 0.0f, false);
  paint();
  EXPECT_TRUE(isLit(frame.pixel(40, 60))) << "the glyph in the middle of the primary";
  EXPECT_TRUE(isLit(frame.pixel(120, 60))) << "the same glyph in the middle of the second monitor";
  EXPECT_FALSE(isLit(frame.pixel(85, 35))) << "the second monitor's corner is cleared to the background";
  for (const auto& [x, y] : {std::pair{120, 10}, {120, 110}, {85, 29}, {155, 90}})
    EXPECT_TRUE(isMarker(frame.pixel(x, y))) << x << "," << y << " lies on no monitor";
  EXPECT_EQ(host.presented, 1);
}

// Line 1 ("XXXX") sits centred at (7.5, 3.5) on a 15 × 7 grid of each view; its
// second character is at pixel (35, 68) of the primary and would be at (115, 64)
// on the second monitor.
TEST_F(MonitorViewports, TheStartUpMessageShowsOnThePrimaryOnly) {
  paintSingleCell(effect.messageFont, 'X' - 32);
  std::strcpy(effect.settings.messageLine1, "XXXX");
  effect.introClock.start();
  for (int primary : {0, 1}) {
    effect.primaryViewport = primary;
    paint();
    EXPECT_EQ(isLit(frame.pixel(35, 68)), primary == 0) << "primary " << primary;
    EXPECT_EQ(isLit(frame.pixel(115, 64)), primary == 1) << "primary " << primary;
  }
}
