// A line of bitmap-font text drawn with a test font whose every cell has its
// own colour: each character's square shows its cell, nothing outside it.
#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "render/BitmapText.h"
#include "base/OpenGL.h"

namespace {

constexpr int kFontSide = 96;  // 12 × 8 cells of 8 × 12 pixels

// Cell i painted (20 + 2i, 235 − 2i, 128), opaque.
void fillTestFont(Texture& font) {
  ASSERT_EQ(font.allocatePixels(kFontSide, kFontSide, 4), kResultOk);
  for (int y = 0; y < kFontSide; ++y)
    for (int x = 0; x < kFontSide; ++x) {
      const int rowFromTop = (kFontSide - 1 - y) / 12;
      const int cell = rowFromTop * 12 + x / 8;
      std::uint8_t* p = font.pixels() + (y * kFontSide + x) * 4;
      p[0] = static_cast<std::uint8_t>(20 + 2 * cell);
      p[1] = static_cast<std::uint8_t>(235 - 2 * cell);
      p[2] = 128;
      p[3] = 255;
    }
}

void expectCellColour(const OffscreenContext& frame, int x, int y, int cell) {
  const auto p = frame.pixel(x, y);
  EXPECT_NEAR(p.r, 20 + 2 * cell, 3) << "cell " << cell << " at " << x;
  EXPECT_NEAR(p.g, 235 - 2 * cell, 3) << "cell " << cell << " at " << x;
  EXPECT_NEAR(p.b, 128, 3);
}

}  // namespace

TEST(TextDrawing, EachCharacterCoversItsSquareWithItsCell) {
  OffscreenContext frame(160, 32);  // 10 × 2 character units of 16 pixels
  ASSERT_TRUE(frame.isValid());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 10, 0, 2, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);

  RenderContext context;
  Texture font;
  fillTestFont(font);
  ASSERT_EQ(context.bindTexture(&font), kResultOk);
  // "A", "'" and "z" centred on x = 5 start at 3.5; the line runs up from y = 1.
  ASSERT_EQ(drawText(context, 5.0f, 1.0f, textflags::kCentre, "%c'%s", 'A', "z"), kResultOk);

  expectCellColour(frame, 64, 24, 33);   // x 3.5..4.5
  expectCellColour(frame, 80, 24, 64);   // x 4.5..5.5
  expectCellColour(frame, 96, 24, 90);   // x 5.5..6.5
  for (int x : {8, 50, 110, 150}) {
    const auto p = frame.pixel(x, 24);
    EXPECT_EQ(p.r + p.g + p.b, 0) << "nothing drawn at " << x;
  }
  const auto below = frame.pixel(80, 8);
  EXPECT_EQ(below.r + below.g + below.b, 0) << "nothing drawn below the line";
  EXPECT_EQ(drawText(context, 0, 0, 0, "%s", ""), kResultFalse);
}
