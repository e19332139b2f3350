// A solid glyph with a hole, turned so that the walls of its hole are seen:
// the parts of them that lie behind the glyph's own face must not be drawn
// over it. The solid pass blends each glyph's colour at its brightness, so a
// pixel where two of its surfaces were blended comes out lighter than one.
#include <gtest/gtest.h>

#include <algorithm>

#include "EffectFixture.h"
#include "base/OpenGL.h"
#include "render/MeshRecord.h"
#include "render/SlabMesher.h"
#include "shell/PictureShape.h"

namespace {

// A ring: a square 1.2 high with a square hole, in shape units.
Shape ringShape() {
  Shape ring;
  ring.contours.push_back(rectangle(0.0, 0.0, 1.2, 1.2));
  Contour hole = rectangle(0.35, 0.35, 0.85, 0.85);
  std::reverse(hole.begin(), hole.end());
  ring.contours.push_back(hole);
  return ring;
}

struct Lit {
  int brightest = 0;
  int pixels = 0;
};

Lit litPixels(const OffscreenContext& frame) {
  Lit lit;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const int red = frame.pixel(x, y).r;
      lit.brightest = std::max(lit.brightest, red);
      lit.pixels += red > 0;
    }
  return lit;
}

class SolidGlyphCover : public EffectDrawing {};

}  // namespace

TEST_F(SolidGlyphCover, EachPixelOfASolidGlyphIsBlendedOnceHoleWallsIncluded) {
  effect.glyphMeshes.clear();
  ASSERT_EQ(effect.glyphMeshes.append(meshRecordOf(extrudeSlab(ringShape(), "Ring", SlabOptions{}))), kResultOk);
  effect.settings.glyphRotation = 1;
  effect.pictureShape = kStretchToScreen;
  for (const auto path : {GlyphRainEffect::GlyphDrawingPath::Batched, GlyphRainEffect::GlyphDrawingPath::PerGlyph}) {
    for (const float angle : {0.5f, 0.9f, -0.7f}) {
      SCOPED_TRACE(testing::Message() << (path == GlyphRainEffect::GlyphDrawingPath::Batched ? "batched" : "per glyph")
                                      << ", turned " << angle);
      static GlyphRecord* glyphRecord = nullptr;  // one glyph, turned anew each case
      if (!glyphRecord) glyphRecord = &addGlyph(3.0f, 0.0f, true);
      GlyphRecord& glyph = *glyphRecord;
      glyph.angle = angle;
      glyph.brightness = 0.5f;
      effect.glyphStreams.fillTapes(1);
      effect.glyphDrawingPath = path;
      // Twice: the second frame must not be hidden by what the first left.
      for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
        paint();
        const Lit lit = litPixels(frame);
        EXPECT_GT(lit.pixels, 500) << "the glyph is drawn";
        EXPECT_LE(lit.brightest, 129) << "a pixel blended twice (half brightness over black is 128)";
      }
    }
  }
}
