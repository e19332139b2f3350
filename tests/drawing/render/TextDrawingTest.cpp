// A line of bitmap-font text drawn with a test font whose every cell has its
// own colour: each character's square shows its cell, nothing outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenContext.h"
#include "assets/PackedContainer.h"
#include "render/BitmapText.h"
#include "render/SignText.h"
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

// Lines the bitmap font can draw look exactly as they always did: drawn as
// overlay lines that may hold any sign, with both built-in fonts, every
// pixel of the frame is the same as drawTextLine's, byte for byte.
TEST(TextDrawing, AsciiOverlayLinesAreTheBitmapFontsPicturesByteForByte) {
  std::string everyCode;
  for (int c = 1; c < 128; ++c) everyCode += static_cast<char>(c);
  const struct {
    const char* resource;
    BitmapFontLook look;
  } fonts[] = {{"MESSAGE_FONT", kMessageFontLook}, {"OVERLAY_FONT", kOverlayFontLook}};
  const std::string lines[] = {"TAKE A BREAK", "by Quillfen Graphics", "Frames per second: 60", "12/18/2026 1:36:03 PM",
                               everyCode.substr(0, 40), everyCode.substr(40, 40), everyCode.substr(80)};
  for (const auto& font : fonts) {
    Texture texture;
    ASSERT_EQ(loadFromResource(texture, font.resource), kResultOk) << font.resource;
    SignAtlas atlas(font.look);
    atlas.add({SignPicture{U'\u00FC', std::vector<std::uint8_t>(signCellWidth(font.look) * signCellHeight(font.look), 255)}});
    std::vector<std::vector<std::uint8_t>> frames;
    for (const bool overlayLine : {false, true}) {
      OffscreenContext frame(640, 96);
      ASSERT_TRUE(frame.isValid());
      RenderContext context;
      texture.setGlName(0);  // a new context: uploaded again
      atlas.texture().setGlName(0);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, 45, 0, 7, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_TEXTURE_2D);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glColor4f(0.4f, 1.0f, 0.6f, 0.9f);
      float y = 0.25f;
      for (const std::string& line : lines) {
        for (const unsigned flags : {0u, textflags::kCentre}) {
          const float x = flags ? 22.5f : 0.5f;
          if (overlayLine) {
            ASSERT_EQ(drawSignText(context, texture, atlas, x, y, flags, line), kResultOk);
          } else {
            ASSERT_EQ(context.bindTexture(&texture), kResultOk);
            ASSERT_EQ(drawTextLine(context, x, y, flags, line), kResultOk);
          }
        }
        y += 0.95f;
      }
      glFinish();
      std::vector<std::uint8_t> pixels(640 * 96 * 4);
      glReadPixels(0, 0, 640, 96, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      frames.push_back(std::move(pixels));
    }
    std::size_t lit = 0;
    for (std::size_t i = 0; i < frames[0].size(); i += 4) lit += frames[0][i + 1] > 0;
    EXPECT_GT(lit, 2000u) << font.resource << ": the lines were drawn";
    EXPECT_TRUE(frames[0] == frames[1]) << font.resource;
  }
}
