// The rain's perspective on views of every shape: with "Keep proportions" a
// square glyph stays square and the view shows at least the 1.33 picture,
// growing only across or only up; with "Stretch" every view gets the
// picture's own perspective, stretched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effect/SceneView.h"
#include "effect/ViewProportions.h"

namespace {
struct ViewCase {
  int width, height;
};
// Today's common screens, a tall (turned) one and a 5:4 one.
constexpr ViewCase kViews[] = {{1920, 1080}, {1024, 768}, {1080, 1920}, {800, 600},
                               {2560, 1080}, {1280, 1024}, {1366, 768}, {768, 1024}};

double halfTangent(double degrees) { return std::tan(degrees / 2.0 * std::numbers::pi / 180.0); }

// The picture's own half-extents of the view at unit distance.
const double kPictureHalfHeight = halfTangent(kFieldOfViewDegrees);
const double kPictureHalfWidth = kPictureHalfHeight * kViewAspect;

// How much wider than high a square glyph comes out in pixels.
double glyphCellAspect(const GlyphProjection& p, const ViewCase& v) {
  return (static_cast<double>(v.width) / v.height) / p.aspect;
}
}  // namespace

TEST(ViewProportions, KeepProportionsDrawsSquareGlyphsAndShowsAtLeastThePicture) {
  for (const ViewCase& v : kViews) {
    SCOPED_TRACE(testing::Message() << v.width << "x" << v.height);
    const GlyphProjection p = glyphProjection(true, v.width, v.height);
    const double viewAspect = static_cast<double>(v.width) / v.height;
    EXPECT_NEAR(p.aspect, viewAspect, 1e-6);
    EXPECT_NEAR(glyphCellAspect(p, v), 1.0, 1e-6);
    // What the view shows against the picture: never less, and more in one direction only.
    const double across = halfTangent(p.fieldOfViewDegrees) * p.aspect / kPictureHalfWidth;
    const double up = halfTangent(p.fieldOfViewDegrees) / kPictureHalfHeight;
    EXPECT_NEAR(std::min(across, up), 1.0, 1e-5);
    EXPECT_GE(std::max(across, up), 1.0);
    EXPECT_EQ(up > 1.0 + 1e-5, viewAspect < kViewAspect) << "only a view narrower than the picture grows up";
    // The spawn field grows exactly as the view does, so its own shape is the view's.
    EXPECT_NEAR(p.field.width, across, 1e-5);
    EXPECT_NEAR(p.field.height, up, 1e-5);
    EXPECT_NEAR(kViewAspect * p.field.width / p.field.height, viewAspect, 1e-5);
  }
}

TEST(ViewProportions, WideScreensShowMoreRainAcrossAndTallOnesMoreUpAndDown) {
  struct Case {
    ViewCase view;
    double fieldWidth, fieldHeight, fieldOfViewDegrees;
  };
  const double tall = kViewAspect / (1080.0 / 1920.0);
  const Case cases[] = {
      {{1920, 1080}, (1920.0 / 1080.0) / kViewAspect, 1.0, 50.0},
      {{2560, 1080}, (2560.0 / 1080.0) / kViewAspect, 1.0, 50.0},
      {{1024, 768}, (4.0 / 3.0) / kViewAspect, 1.0, 50.0},
      {{1080, 1920}, 1.0, tall, 2.0 * std::atan(kPictureHalfHeight * tall) * 180.0 / std::numbers::pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view.width << "x" << c.view.height);
    const GlyphProjection p = glyphProjection(true, c.view.width, c.view.height);
    EXPECT_NEAR(p.field.width, c.fieldWidth, 1e-5);
    EXPECT_NEAR(p.field.height, c.fieldHeight, 1e-5);
    EXPECT_NEAR(p.fieldOfViewDegrees, c.fieldOfViewDegrees, 1e-4);
  }
}

TEST(ViewProportions, StretchGivesEveryViewThePicturesOwnPerspective) {
  for (const ViewCase& v : kViews) {
    SCOPED_TRACE(testing::Message() << v.width << "x" << v.height);
    const GlyphProjection p = glyphProjection(false, v.width, v.height);
    EXPECT_EQ(p.fieldOfViewDegrees, kFieldOfViewDegrees);
    EXPECT_EQ(p.aspect, kViewAspect);
    EXPECT_EQ(p.field.width, 1.0f);
    EXPECT_EQ(p.field.height, 1.0f);
    // Today's stretched glyphs: 1.34 times too wide at 1920 x 1080, too narrow on a tall view.
    EXPECT_NEAR(glyphCellAspect(p, v), (static_cast<double>(v.width) / v.height) / 1.33, 1e-6);
  }
  EXPECT_NEAR(glyphCellAspect(glyphProjection(false, 1920, 1080), {1920, 1080}), 1.3367, 1e-4);
}

TEST(ViewProportions, AViewWithoutAnAreaGetsThePicturesPerspective) {
  for (const ViewCase& v : {ViewCase{0, 0}, ViewCase{640, 0}, ViewCase{0, 480}, ViewCase{-640, 480}}) {
    const GlyphProjection p = glyphProjection(true, v.width, v.height);
    EXPECT_EQ(p.fieldOfViewDegrees, kFieldOfViewDegrees) << v.width << "x" << v.height;
    EXPECT_EQ(p.aspect, kViewAspect);
    EXPECT_EQ(p.field.width, 1.0f);
    EXPECT_EQ(p.field.height, 1.0f);
  }
}

TEST(ViewProportions, CoveringFieldTakesTheLargerOfEachExtent) {
  const FieldScale wide{1.34f, 1.0f};
  const FieldScale tall{1.0f, 2.36f};
  const FieldScale both = coveringField(wide, tall);
  EXPECT_EQ(both.width, 1.34f);
  EXPECT_EQ(both.height, 2.36f);
  const FieldScale same = coveringField(FieldScale{}, wide);
  EXPECT_EQ(same.width, 1.34f);
  EXPECT_EQ(same.height, 1.0f);
}
