// Mipmapped textures on an offscreen OpenGL context: every smaller level is
// uploaded and filtered trilinearly, and a glyph texture drawn far smaller
// than it is still adds the light it adds at full size.
#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "assets/PackedContainer.h"
#include "base/OpenGL.h"
#include "base/ProductTexts.h"
#include "render/RenderContext.h"

namespace {

GLint boundParameter(GLenum name) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

GLint levelWidth(int level) {
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
  return width;
}

// The texture over the whole frame, white, blended over black as the flat glyphs are.
double drawnLight(const OffscreenContext& frame, RenderContext& context, Texture& texture) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  EXPECT_EQ(context.bindTexture(&texture), kResultOk);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(0, 0);
  glTexCoord2f(1, 0), glVertex2f(1, 0);
  glTexCoord2f(1, 1), glVertex2f(1, 1);
  glTexCoord2f(0, 1), glVertex2f(0, 1);
  glEnd();
  glFinish();
  double sum = 0.0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) sum += frame.pixel(x, y).r;
  return sum / (255.0 * frame.width() * frame.height());
}

// What the full picture adds when blended over black: colour times alpha, on average.
double textureLight(const Texture& texture) {
  double sum = 0.0;
  const std::uint8_t* p = texture.pixels();
  for (std::size_t i = 0; i < texture.pixelBytes(); i += 4) sum += p[i] / 255.0 * p[i + 3] / 255.0;
  return sum / (static_cast<double>(texture.width()) * texture.height());
}

}  // namespace

TEST(TextureMipmapDrawing, AMipmappedTextureGetsEveryLevelAndTrilinearFilteringAPlainOneItsOneLevel) {
  OffscreenContext frame(8, 8);
  ASSERT_TRUE(frame.isValid());
  RenderContext context;
  for (const bool mipmapped : {true, false}) {
    SCOPED_TRACE(mipmapped);
    Texture texture;
    ASSERT_EQ(texture.allocatePixels(64, 16, 4), kResultOk);
    texture.setMipmapped(mipmapped, -0.5f);
    ASSERT_EQ(context.bindTexture(&texture), kResultOk);
    ASSERT_NE(texture.glName(), 0u);
    EXPECT_EQ(boundParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(boundParameter(GL_TEXTURE_MIN_FILTER), mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    GLfloat bias = 1.0f;
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, &bias);
    EXPECT_EQ(bias, mipmapped ? -0.5f : 0.0f) << "the bias goes with the levels";
    EXPECT_EQ(levelWidth(0), 64);
    EXPECT_EQ(levelWidth(4), mipmapped ? 4 : 0);
    EXPECT_EQ(levelWidth(6), mipmapped ? 1 : 0);  // 64 x 16 down to 1 x 1
    EXPECT_EQ(deleteGlTexture(texture), kResultOk);
  }
}

// At sizes of a level (64, 32) and between two (85, 48), where trilinear
// filtering blends colour and alpha of neighbouring texels and of two levels.
TEST(TextureMipmapDrawing, AGlyphTextureDrawnFarSmallerThanItIsAddsTheLightItAddsAtFullSize) {
  Texture glyphs;
  ASSERT_FALSE(failed(loadFromResource(glyphs, plainText(texts::kCharGlyphsResource).c_str())));
  ASSERT_EQ(glyphs.width(), 512);
  const double expected = textureLight(glyphs);
  ASSERT_GT(expected, 0.01);
  glyphs.setMipmapped(true, -0.5f);  // as the effect draws its glyph texture
  {
    OffscreenContext full(512, 512);
    ASSERT_TRUE(full.isValid());
    RenderContext context;
    EXPECT_NEAR(drawnLight(full, context, glyphs) / expected, 1.0, 0.02) << "at full size";
    (void)deleteGlTexture(glyphs);
  }
  for (int side : {85, 64, 48, 32}) {
    OffscreenContext small(side, side);
    ASSERT_TRUE(small.isValid());
    RenderContext context;
    glyphs.setGlName(0);  // a new context
    EXPECT_NEAR(drawnLight(small, context, glyphs) / expected, 1.0, 0.03) << side << " pixels";
    (void)deleteGlTexture(glyphs);
  }
}
