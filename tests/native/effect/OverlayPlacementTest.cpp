// Where the overlays land on views of every shape, in pixels: with "Keep
// proportions" the logo stays 4 : 1 and every overlay's cells keep their 4:3
// shape and its anchor its place; with "Stretch" they stretch as they always
// did. Long message lines shrink to 90 % of the view's width.
#include <gtest/gtest.h>

#include <string>

#include "effect/OverlayPlacement.h"
#include "effect/OverlayTiming.h"

namespace {
struct ViewCase {
  int width, height;
};
constexpr ViewCase kViews[] = {{1920, 1080}, {1024, 768}, {1080, 1920}, {800, 600},
                               {2560, 1080}, {1280, 1024}, {768, 1024}};

// A rectangle of the layout in pixels of the view.
struct PixelRect {
  double left, bottom, right, top;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  double aspect() const { return width() / height(); }
};
PixelRect inPixels(const OverlayGrid& grid, const ViewCase& v, float left, float bottom, float right, float top) {
  const double sx = v.width / static_cast<double>(grid.width);
  const double sy = v.height / static_cast<double>(grid.height);
  return {grid.x(left) * sx, grid.y(bottom) * sy, grid.x(right) * sx, grid.y(top) * sy};
}
PixelRect logoInPixels(bool keep, const ViewCase& v) {
  return inPixels(overlayGrid(kLogoLayout, keep, v.width, v.height), v, kLogoRect.left, kLogoRect.bottom, kLogoRect.right,
                  kLogoRect.top);
}
// One message cell in pixels, as on a 4:3 view.
PixelRect cellInPixels(const OverlayLayout& layout, bool keep, const ViewCase& v, float cellScale = 1.0f) {
  return inPixels(overlayGrid(layout, keep, v.width, v.height, cellScale), v, 0.0f, 0.0f, 1.0f, 1.0f);
}
}  // namespace

TEST(OverlayPlacement, KeepProportionsDrawsTheLogoFourToOneCentredWhereItWas) {
  for (const ViewCase& v : kViews) {
    SCOPED_TRACE(testing::Message() << v.width << "x" << v.height);
    const PixelRect logo = logoInPixels(true, v);
    EXPECT_NEAR(logo.aspect(), 4.0, 4.0 * 0.02);
    EXPECT_NEAR(logo.aspect(), 4.0, 1e-4);
    // Its middle keeps its share of the view: half across, four fifths up.
    EXPECT_NEAR((logo.left + logo.right) / 2.0, v.width / 2.0, 1e-3);
    EXPECT_NEAR((logo.bottom + logo.top) / 2.0, v.height * 0.8, 1e-3);
  }
}

TEST(OverlayPlacement, StretchDrawsTheLogoStretchedAsBefore) {
  for (const ViewCase& v : kViews) {
    SCOPED_TRACE(testing::Message() << v.width << "x" << v.height);
    const OverlayGrid grid = overlayGrid(kLogoLayout, false, v.width, v.height);
    EXPECT_EQ(grid.width, 80.0f);
    EXPECT_EQ(grid.height, 60.0f);
    EXPECT_EQ(grid.shiftX, 0.0f);
    EXPECT_EQ(grid.shiftY, 0.0f);
    EXPECT_NEAR(logoInPixels(false, v).aspect(), 4.0 * (static_cast<double>(v.width) / v.height) / (4.0 / 3.0), 1e-4);
  }
  EXPECT_NEAR(logoInPixels(false, {1920, 1080}).aspect(), 5.333, 1e-3);
}

TEST(OverlayPlacement, CellsKeepTheirFourToThreeShapeAndCornersTheirCorner) {
  const ViewCase fourToThree{1024, 768};
  for (const OverlayLayout& layout : {kLogoLayout, kMessageLayout, kDateTimeLayout, kFrameRateLayout, kCaptionLayout}) {
    const double shapeOn43 = cellInPixels(layout, true, fourToThree).aspect();
    for (const ViewCase& v : kViews) {
      SCOPED_TRACE(testing::Message() << layout.width << "x" << layout.height << " on " << v.width << "x" << v.height);
      EXPECT_NEAR(cellInPixels(layout, true, v).aspect(), shapeOn43, 1e-6 * shapeOn43);
      const OverlayGrid grid = overlayGrid(layout, true, v.width, v.height);
      EXPECT_GE(grid.width, layout.width);
      EXPECT_GE(grid.height, layout.height);
      // The anchor keeps its share of the view.
      EXPECT_NEAR(grid.x(layout.anchorX) / grid.width, layout.anchorX / layout.width, 1e-6);
      EXPECT_NEAR(grid.y(layout.anchorY) / grid.height, layout.anchorY / layout.height, 1e-6);
    }
  }
  // On a 4:3 view both shapes are the same grid, unshifted.
  for (const ViewCase& v : {ViewCase{1024, 768}, ViewCase{800, 600}, ViewCase{160, 120}}) {
    const OverlayGrid grid = overlayGrid(kMessageLayout, true, v.width, v.height);
    EXPECT_EQ(grid.width, 15.0f);
    EXPECT_EQ(grid.height, 7.0f);
    EXPECT_EQ(grid.shiftX, 0.0f);
    EXPECT_EQ(grid.shiftY, 0.0f);
  }
}

TEST(OverlayPlacement, AViewWithoutAnAreaUsesTheLayoutAsItIs) {
  for (const ViewCase& v : {ViewCase{0, 0}, ViewCase{640, 0}, ViewCase{-4, 3}}) {
    const OverlayGrid grid = overlayGrid(kLogoLayout, true, v.width, v.height);
    EXPECT_EQ(grid.width, 80.0f);
    EXPECT_EQ(grid.height, 60.0f);
    EXPECT_EQ(grid.shiftX + grid.shiftY, 0.0f);
  }
}

TEST(OverlayPlacement, LinesUpToFifteenKeepTheirCellsLongerOnesFitNinetyPercent) {
  struct Case {
    std::size_t longest;
    float gridWidth;
    float scale;
  };
  const Case cases[] = {
      {0, 15.0f, 1.0f},           {15, 15.0f, 1.0f},          {16, 15.0f, 0.9f * 15.0f / 16.0f},
      {40, 15.0f, 0.3375f},       {259, 15.0f, 13.5f / 259.0f},
      // A wider grid (16:9, keep proportions) takes more before it shrinks.
      {18, 20.0f, 1.0f},          {19, 20.0f, 18.0f / 19.0f}, {15, 10.0f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(messageCellScale(c.longest, c.gridWidth), c.scale) << c.longest << " on " << c.gridWidth;
}

// A 40-character line, centred at the message's middle, in pixels of each view.
TEST(OverlayPlacement, AFortyCharacterLineFitsNinetyPercentOfEveryView) {
  constexpr std::size_t kLength = 40;
  for (const bool keep : {true, false}) {
    for (const ViewCase& v : kViews) {
      SCOPED_TRACE(testing::Message() << (keep ? "keep " : "stretch ") << v.width << "x" << v.height);
      const float scale = messageCellScale(kLength, overlayGrid(kMessageLayout, keep, v.width, v.height).width);
      const OverlayGrid grid = overlayGrid(kMessageLayout, keep, v.width, v.height, scale);
      const float half = kLength / 2.0f;
      const PixelRect line = inPixels(grid, v, 7.5f - half, 3.5f, 7.5f + half, 4.5f);
      EXPECT_NEAR(line.width(), 0.9 * v.width, 1e-3 * v.width);
      EXPECT_NEAR(line.left, 0.05 * v.width, 1e-3 * v.width);
      // Shrunk cells keep the shape of the unshrunk ones.
      EXPECT_NEAR(cellInPixels(kMessageLayout, keep, v, scale).aspect(), cellInPixels(kMessageLayout, keep, v).aspect(), 1e-4);
    }
  }
}

TEST(OverlayPlacement, AFifteenCharacterLineKeepsItsCellsAndFillsAFourToThreeView) {
  const ViewCase v{1024, 768};
  for (const bool keep : {true, false}) {
    const float scale = messageCellScale(15, overlayGrid(kMessageLayout, keep, v.width, v.height).width);
    EXPECT_EQ(scale, 1.0f);
    const PixelRect line = inPixels(overlayGrid(kMessageLayout, keep, v.width, v.height, scale), v, 0.0f, 3.5f, 15.0f, 4.5f);
    EXPECT_NEAR(line.left, 0.0, 1e-6);
    EXPECT_NEAR(line.right, 1024.0, 1e-3);
  }
}
