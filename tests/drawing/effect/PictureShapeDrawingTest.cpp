// The picture on frames of today's screen shapes, read back and measured: the
// logo's drawn rectangle and a flat glyph's cell, both shapes; the rain
// reaching the edges of a wide view; a long message inside the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "EffectFixture.h"
#include "base/OpenGL.h"
#include "effect/OverlayPlacement.h"
#include "shell/PictureShape.h"

namespace {
struct Box {
  int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1;  // inclusive pixel bounds
  int width() const { return right - left + 1; }
  int height() const { return top - bottom + 1; }
  double aspect() const { return static_cast<double>(width()) / height(); }
};

// The bounds of the pixels brighter than half in red, in rows bottom to top - 1.
std::optional<Box> litBox(const OffscreenContext& frame, int bottom = 0, int top = -1) {
  if (top < 0) top = frame.height();
  Box box;
  for (int y = bottom; y < top; ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y).r > 127) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.bottom = std::min(box.bottom, y);
        box.top = std::max(box.top, y);
      }
  if (box.right < 0) return std::nullopt;
  return box;
}

// The fixture's scene on a frame of its own size, in the given picture shape,
// with a white highlight.
struct ShapedScene : EffectScene {
  ShapedScene(int width, int height, int shape) : EffectScene(width, height) {
    effect.pictureShape = shape;
    effect.settings.highlightColor = 0x00FFFFFF;
    effect.settings.unpackColors();
  }
  bool setUp() { return setUpGraphics(); }
  GlyphRecord& addFlatGlyph(float x, float y) { return addGlyph(x, y, false); }
};

struct ScreenCase {
  int width, height;
};
constexpr ScreenCase kScreens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}, {1080, 1920}};
}  // namespace

// The logo's texture fully opaque shows its whole rectangle; a flat glyph in
// the middle of the view shows its whole square cell.
TEST(PictureShapeDrawing, LogoAndGlyphKeepTheirProportionsOrStretchWithTheScreen) {
  for (const int shape : {kKeepProportions, kStretchToScreen}) {
    for (const ScreenCase& s : kScreens) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << " at " << s.width << "x" << s.height);
      ShapedScene scene(s.width, s.height, shape);
      paintUniform(scene.effect.logo, {255, 255, 255, 255});
      paintUniform(scene.effect.glyphTexture, {255, 255, 255, 255});
      ASSERT_TRUE(scene.setUp());
      scene.paint();  // the logo alone, at full strength
      const std::optional<Box> logo = litBox(scene.frame);
      ASSERT_TRUE(logo.has_value());
      scene.clock.advanceSeconds(10.0);  // past the logo
      scene.addFlatGlyph(0.0f, 0.0f);
      scene.paint();
      const std::optional<Box> glyph = litBox(scene.frame);
      ASSERT_TRUE(glyph.has_value());

      const double stretch = (static_cast<double>(s.width) / s.height) / (4.0 / 3.0);
      const double glyphStretch = (static_cast<double>(s.width) / s.height) / 1.33;
      const bool keep = shape == kKeepProportions;
      EXPECT_NEAR(logo->aspect(), keep ? 4.0 : 4.0 * stretch, 0.02 * logo->aspect());
      EXPECT_NEAR(glyph->aspect(), keep ? 1.0 : glyphStretch, 0.02 * glyph->aspect());
      std::printf("[ %-7s %4dx%-4d ] logo %dx%d (%.3f : 1), glyph cell %dx%d (%.3f)\n", keep ? "keep" : "stretch",
                  s.width, s.height, logo->width(), logo->height(), logo->aspect(), glyph->width(), glyph->height(),
                  glyph->aspect());
      // Centred across; the glyph in the middle, the logo four fifths up.
      EXPECT_NEAR((logo->left + logo->right) / 2.0, s.width / 2.0, 2.0);
      EXPECT_NEAR((logo->bottom + logo->top) / 2.0, s.height * 0.8, 2.0);
      EXPECT_NEAR((glyph->left + glyph->right) / 2.0, s.width / 2.0, 2.0);
    }
  }
}

// Far out to the right, where the 1.33 picture ends: a wide view with kept
// proportions shows the glyph there, in either drawing path; stretched it is
// outside the picture.
TEST(PictureShapeDrawing, AWideViewShowsMoreRainAcross) {
  // At eye distance 20 the 1.33 picture reaches 20 · tan 25° · 1.33 = 12.4
  // across; a 16:9 view 16.6. The glyph's middle at 14, its cell 10 wide.
  for (const auto path : {GlyphRainEffect::GlyphDrawingPath::Batched, GlyphRainEffect::GlyphDrawingPath::PerGlyph}) {
    for (const int shape : {kKeepProportions, kStretchToScreen}) {
      ShapedScene scene(320, 180, shape);
      paintUniform(scene.effect.glyphTexture, {255, 255, 255, 255});
      ASSERT_TRUE(scene.setUp());
      scene.effect.glyphDrawingPath = path;
      scene.clock.advanceSeconds(10.0);
      scene.addFlatGlyph(19.0f, 0.0f);
      scene.paint();
      const bool keep = shape == kKeepProportions;
      EXPECT_EQ(litBox(scene.frame).has_value(), keep) << "shape " << shape;
    }
  }
}

// Two monitors of different shapes, as MonitorViewports lays them out: a
// portrait primary and a 4:3 second; the glyph in the middle of each is square.
TEST(PictureShapeDrawing, EachMonitorKeepsItsOwnProportions) {
  ShapedScene scene(320, 240, kKeepProportions);
  paintUniform(scene.effect.glyphTexture, {255, 255, 255, 255});
  ASSERT_TRUE(scene.setUp());
  scene.effect.monitorViewports = {{0, 0, 160, 240}, {160, 60, 160, 120}};
  scene.clock.advanceSeconds(10.0);
  scene.addFlatGlyph(0.0f, 0.0f);
  scene.paint();
  std::optional<Box> primary;
  std::optional<Box> second;
  {
    OffscreenContext& f = scene.frame;
    Box left, right;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) {
        if (f.pixel(x, y).r <= 127) continue;
        Box& b = x < 160 ? left : right;
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.bottom = std::min(b.bottom, y), b.top = std::max(b.top, y);
      }
    if (left.right >= 0) primary = left;
    if (right.right >= 0) second = right;
  }
  ASSERT_TRUE(primary && second);
  EXPECT_NEAR(primary->aspect(), 1.0, 0.05);
  EXPECT_NEAR(second->aspect(), 1.0, 0.05);
  // Both are as wide: the portrait one shows more above and below, not a bigger glyph.
  EXPECT_NEAR(primary->width(), second->width(), 1);
}

// A 40-character word lies within the view, 5 % from each side; a line of 40
// characters with spaces wraps into rows that lie within that too, in cells
// of at least two thirds of the full size; one of 15 on a 4:3 view fills the
// message grid's width as it always did.
TEST(PictureShapeDrawing, LongMessagesFitTheViewAndShortOnesStayAsTheyWere) {
  struct Case {
    ScreenCase screen;
    int shape;
    const char* line;
    double left, right;  // as shares of the view's width
  };
  const char* forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN";
  const char* fortySpaced = "A MESSAGE OF FORTY CHARACTERS, THIS ONE.";
  const char* fifteen = "FIFTEEN LETTERS";
  const Case cases[] = {
      {{1920, 1080}, kKeepProportions, forty, 0.05, 0.95}, {{1920, 1080}, kStretchToScreen, forty, 0.05, 0.95},
      {{1024, 768}, kKeepProportions, forty, 0.05, 0.95},  {{1080, 1920}, kKeepProportions, forty, 0.05, 0.95},
      {{800, 600}, kKeepProportions, fifteen, 0.0, 1.0},   {{800, 600}, kStretchToScreen, fifteen, 0.0, 1.0},
      {{1920, 1080}, kKeepProportions, fortySpaced, 0.05, 0.95}, {{1024, 768}, kKeepProportions, fortySpaced, 0.05, 0.95},
      {{1080, 1920}, kKeepProportions, fortySpaced, 0.05, 0.95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << ", shape " << c.shape << " at " << c.screen.width << "x"
                                    << c.screen.height);
    ASSERT_EQ(std::strlen(c.line), c.line == fifteen ? 15u : 40u);
    ShapedScene scene(c.screen.width, c.screen.height, c.shape);
    paintUniform(scene.effect.messageFont, {255, 255, 255, 255});  // every character a full cell
    std::strcpy(scene.effect.settings.messageLine1, c.line);
    ASSERT_TRUE(scene.setUp());
    scene.effect.introClock.start();
    scene.paint();
    // The caption lies below a third of the height on every shape: look above it.
    const std::optional<Box> line = litBox(scene.frame, c.screen.height / 3);
    ASSERT_TRUE(line.has_value());
    const double w = c.screen.width;
    if (c.line == fortySpaced) {
      EXPECT_GE(line->left / w, c.left - 1.5 / w);
      EXPECT_LE((line->right + 1) / w, c.right + 1.5 / w);
      // The rows the layout gives, each drawn a cell high, 0.8 of a cell apart.
      const MessageRows rows = messageRows(c.line, "", c.shape == kKeepProportions, c.screen.width, c.screen.height);
      EXPECT_GE(rows.rows.size(), 2u) << "wrapped";
      EXPECT_GE(rows.cellScale, kReadableMessageScale);
      const OverlayGrid grid = overlayGrid(kMessageLayout, c.shape == kKeepProportions, c.screen.width,
                                           c.screen.height, rows.cellScale);
      const double cell = c.screen.height / grid.height;
      EXPECT_NEAR(line->top + 1, cell * (grid.y(rows.firstRowY) + 1.0f), 1.5) << "the first row's top";
    } else {
      EXPECT_NEAR(line->left / w, c.left, 1.5 / w);
      EXPECT_NEAR((line->right + 1) / w, c.right, 1.5 / w);
    }
    std::printf("[ %-7s %4dx%-4d ] %zu characters: x %d to %d of %d, y %d to %d\n",
                c.shape == kKeepProportions ? "keep" : "stretch", c.screen.width, c.screen.height, std::strlen(c.line),
                line->left, line->right, c.screen.width, line->bottom, line->top);
    if (c.line == fifteen) {
      // Today's cell: a seventh of the height, from the middle up.
      EXPECT_NEAR(line->bottom, c.screen.height * 3.5 / 7.0, 1.0);
      EXPECT_NEAR(line->top + 1, c.screen.height * 4.5 / 7.0, 1.0);
    }
  }
}
