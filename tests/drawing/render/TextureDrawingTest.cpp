// Textures and meshes on an offscreen OpenGL context: upload on first bind,
// a textured quad read back, the maximum-size rescale, client array states
// and the slot textures of meshes.
#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "assets/BuiltInResources.h"
#include "base/OpenGL.h"
#include "assets/PackedContainer.h"
#include "render/RenderContext.h"

namespace {

// A render context that reports a chosen maximum texture size.
class LimitedContext : public RenderContext {
 public:
  explicit LimitedContext(int limit) : limit_(limit) {}
  // Replaces the driver's answer, so the rescale cases expect the same sizes on every machine.
  int maxTextureSize() const override { return limit_; }

 private:
  int limit_;
};

// Pixel rows from the bottom: (0,0) red, (1,0) green, (0,1) blue, (1,1) white.
void fillFourColours(Texture& texture) {
  // Three bytes per pixel: the twelve bytes below are 2 × 2 × 3 and fill the picture exactly.
  ASSERT_EQ(texture.allocatePixels(2, 2, 3), kResultOk);
  const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  std::copy(std::begin(rgb), std::end(rgb), texture.pixels());
}

// One quad over (0, 0)-(size, size), built the way the effect builds its quads.
void buildQuad(Mesh& quad, float size) {
  ASSERT_EQ(quad.setPrimitives(PrimitiveKind::Quads, 1), kResultOk);
  ASSERT_EQ(quad.allocateVertices(4, false, true, false, false), kResultOk);
  ASSERT_EQ(quad.setQuadIndices(0, 0, 1, 2, 3), kResultOk);
  // The arguments are index, u, v, x, y, z. The corners run counter-clockwise from the lower left,
  // and v rises with y, so the first pixel row lands at the bottom of the frame.
  ASSERT_EQ(quad.setVertex(0, 0, 0, 0, 0, 0), kResultOk);
  ASSERT_EQ(quad.setVertex(1, 1, 0, size, 0, 0), kResultOk);
  ASSERT_EQ(quad.setVertex(2, 1, 1, size, size, 0), kResultOk);
  ASSERT_EQ(quad.setVertex(3, 0, 1, 0, size, 0), kResultOk);
}

// Makes one unit equal one pixel with y upward, so quad sizes and the positions given to
// expectPixel are the same numbers. White keeps the texels unchanged where OpenGL multiplies them
// by the current colour, as it does by default.
void pixelSpace(const OffscreenContext& frame) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, frame.width(), 0, frame.height(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
}

// Linear filtering blends a pixel's colour with a little of the next texel.
void expectPixel(const OffscreenContext& frame, int x, int y, int r, int g, int b) {
  const auto p = frame.pixel(x, y);
  EXPECT_NEAR(p.r, r, 10) << x << "," << y;
  EXPECT_NEAR(p.g, g, 10) << x << "," << y;
  EXPECT_NEAR(p.b, b, 10) << x << "," << y;
}

}  // namespace

TEST(TextureDrawing, BoundTextureOnAQuadReadsBackItsTexels) {
  OffscreenContext frame(64, 64);
  ASSERT_TRUE(frame.isValid());
  pixelSpace(frame);
  RenderContext context;
  Texture texture;
  fillFourColours(texture);
  ASSERT_EQ(context.bindTexture(&texture), kResultOk);
  // The first bind uploads the pixels, which gives the texture its GL name and clears the dirty
  // mark.
  EXPECT_NE(texture.glName(), 0u);
  EXPECT_FALSE(texture.isDirty());
  Mesh quad;
  buildQuad(quad, 64);
  glEnable(GL_TEXTURE_2D);
  ASSERT_EQ(context.drawMesh(&quad), kResultOk);
  // Each texel covers 32 pixels, with centres at 16 and 48. Pixel 15 is sampled at 15.5, half a
  // pixel off, so up to 0.5 / 32 or about 1.6 percent of a neighbour mixes in along each axis.
  // Over both axes that is about 8 of 255, within the tolerance of 10.
  expectPixel(frame, 15, 15, 255, 0, 0);
  expectPixel(frame, 48, 15, 0, 255, 0);
  expectPixel(frame, 15, 48, 0, 0, 255);
  expectPixel(frame, 48, 48, 255, 255, 255);

  const std::uint32_t uploaded = texture.glName();
  ASSERT_EQ(context.bindTexture(&texture), kResultOk);
  EXPECT_EQ(texture.glName(), uploaded) << "a clean texture is bound, not uploaded again";
  EXPECT_EQ(deleteGlTexture(texture), kResultOk);
  // The first delete left no GL texture behind, so the second has nothing to do and answers
  // kResultFalse, not kResultFail.
  EXPECT_EQ(deleteGlTexture(texture), kResultFalse);
}

TEST(TextureDrawing, DirtyTextureIsUploadedAgain) {
  OffscreenContext frame(8, 8);
  ASSERT_TRUE(frame.isValid());
  pixelSpace(frame);
  RenderContext context;
  Texture texture;
  fillFourColours(texture);
  // This upload has to come first: without it the bind after the change would be a first upload
  // and prove nothing about the dirty mark.
  ASSERT_EQ(context.bindTexture(&texture), kResultOk);
  // One value in every byte keeps the picture uniform, so neither the resampling nor the linear
  // filtering can move the expected colour.
  std::fill(texture.pixels(), texture.pixels() + texture.pixelBytes(), 0x40);
  ASSERT_EQ(texture.resample(4, 4, false, false), kResultOk);  // changes the pixels: dirty
  ASSERT_EQ(context.bindTexture(&texture), kResultOk);
  EXPECT_FALSE(texture.isDirty());
  Mesh quad;
  buildQuad(quad, 8);
  glEnable(GL_TEXTURE_2D);
  ASSERT_EQ(context.drawMesh(&quad), kResultOk);
  expectPixel(frame, 4, 4, 0x40, 0x40, 0x40);
}

TEST(TextureDrawing, TextureWithoutPixelsFailsToBind) {
  OffscreenContext frame(4, 4);
  ASSERT_TRUE(frame.isValid());
  RenderContext context;
  Texture empty;
  // A texture without pixels and a missing texture give different codes, and callers can tell them
  // apart.
  EXPECT_EQ(context.bindTexture(&empty), kResultFail);
  EXPECT_EQ(context.bindTexture(nullptr), kResultPointer);
}

TEST(TextureDrawing, SidesAboveTheMaximumAreCutToIt) {
  OffscreenContext frame(4, 4);
  ASSERT_TRUE(frame.isValid());
  // The cases below replace the limit, so the real query is checked here, while a context is
  // current.
  EXPECT_GT(RenderContext().maxTextureSize(), 0);
  struct Case {
    int limit, width, height, expectedWidth, expectedHeight;
    const char* debugLine;
  };
  // Each side is cut on its own, so the proportions may change: with a limit of 256, 512x300
  // becomes 256x256, but 300x100 becomes 256x100 because its height already fits. A limit of 0
  // cuts nothing, and a side equal to the limit stays. Neither of those cases prints a line.
  const Case cases[] = {
      {256, 512, 300, 256, 256, "Rescaling texture, big-a.bmp 512x300 resizing to 256x256\n"},
      {256, 300, 100, 256, 100, "Rescaling texture, big-a.bmp 300x100 resizing to 256x100\n"},
      {0, 300, 100, 300, 100, ""},
      {512, 512, 300, 512, 300, ""},
  };
  for (const Case& c : cases) {
    LimitedContext context(c.limit);
    Texture texture;
    ASSERT_EQ(texture.allocatePixels(c.width, c.height, 4), kResultOk);
    ASSERT_EQ(texture.setName("big-a.bmp"), kResultOk);
    // The capture spans the bind alone, so the comparison sees just what the rescale printed,
    // including the texture's name.
    testing::internal::CaptureStderr();
    ASSERT_EQ(context.bindTexture(&texture), kResultOk);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.debugLine);
    EXPECT_EQ(texture.width(), c.expectedWidth);
    EXPECT_EQ(texture.height(), c.expectedHeight);
    EXPECT_NE(texture.glName(), 0u);
    (void)deleteGlTexture(texture);
  }
}

TEST(MeshDrawing, FlagsSwitchEveryClientArray) {
  OffscreenContext frame(4, 4);
  ASSERT_TRUE(frame.isValid());
  RenderContext context;
  Mesh full;
  ASSERT_EQ(full.setPrimitives(PrimitiveKind::Triangles, 1), kResultOk);
  ASSERT_EQ(full.allocateVertices(3, true, true, true, false), kResultOk);
  ASSERT_EQ(context.drawMesh(&full), kResultOk);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));

  // Client array states persist from one draw to the next. Drawing this mesh after the full one
  // shows that the arrays it lacks are switched off; left on, they would still refer to the full
  // mesh's data.
  Mesh positionsOnly;
  ASSERT_EQ(positionsOnly.setPrimitives(PrimitiveKind::Points, 1), kResultOk);
  ASSERT_EQ(positionsOnly.allocateVertices(1, false, false, false, false), kResultOk);
  ASSERT_EQ(context.drawMesh(&positionsOnly), kResultOk);
  EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(MeshDrawing, IndicesBeyondTheArraysAreRefused) {
  OffscreenContext frame(4, 4);
  ASSERT_TRUE(frame.isValid());
  RenderContext context;
  Mesh mesh;
  ASSERT_EQ(mesh.setPrimitives(PrimitiveKind::Triangles, 1), kResultOk);
  ASSERT_EQ(mesh.allocateVertices(3, false, true, false, false), kResultOk);
  // Three vertices take the indices 0 to 2, so 3 is the first one past the end.
  mesh.indices[2] = 3;
  EXPECT_EQ(context.drawMesh(&mesh), kResultFail);
  // Back in range, so the next refusal can come only from the shortened texture coordinates.
  mesh.indices[2] = 2;
  (void)mesh.texCoords.setCount(4, true);  // two vertices' worth only
  // Four floats at two per vertex serve vertices 0 and 1, while index 2 would need floats 4 and 5.
  EXPECT_EQ(context.drawMesh(&mesh), kResultFail);
  EXPECT_EQ(context.drawMesh(nullptr), kResultFail);
}

namespace {
// Built once at start-up and kept for the whole run, because the resource below is given a pointer
// into these bytes. If the allocation fails, the container stays empty.
const std::vector<std::uint8_t> kSlotTexture = [] {
  Texture texture;
  std::vector<std::uint8_t> container;
  if (succeeded(texture.allocatePixels(2, 2, 4))) (void)packObject(texture, true, container);
  return container;
}();
// Constructing this object is what lets the test find the texture by name; nothing refers to the
// variable itself. It must stay below kSlotTexture, since globals in one source file are
// initialised in order and it takes that vector's address and size.
[[maybe_unused]] const BuiltInResource kSlotResource("SLOTGLYPHS", kSlotTexture.data(), kSlotTexture.size());
}  // namespace

TEST(MeshDrawing, SlotTexturesComeFromTheCacheAndGoBackToIt) {
  OffscreenContext frame(4, 4);
  ASSERT_TRUE(frame.isValid());
  RenderContext context;
  Mesh first, second, unnamed;
  ASSERT_EQ(first.setSlotName("SLOTGLYPHS", 0), kResultOk);
  ASSERT_EQ(second.setSlotName("SLOTGLYPHS", 0), kResultOk);
  // kResultFalse means there was nothing to load: this mesh has no slot name, and the repeated
  // call on the first mesh below finds its texture already set.
  EXPECT_EQ(context.ensureSlotTexture(&unnamed), kResultFalse);
  ASSERT_EQ(context.ensureSlotTexture(&first), kResultOk);
  EXPECT_EQ(context.ensureSlotTexture(&first), kResultFalse);
  ASSERT_EQ(context.ensureSlotTexture(&second), kResultOk);
  EXPECT_EQ(first.slotTexture(0), second.slotTexture(0)) << "one cached texture for both";
  ASSERT_EQ(context.bindTexture(first.slotTexture(0)), kResultOk);
  EXPECT_EQ(context.textureCache.count(), 1);

  // One release empties the cache although the second mesh still refers to the same texture; users
  // are not counted. The second mesh's own release then has only its pointer to clear.
  EXPECT_EQ(context.releaseSlotTexture(&first), kResultOk);
  EXPECT_EQ(context.textureCache.count(), 0);
  EXPECT_EQ(first.slotTexture(0), nullptr);
  EXPECT_EQ(context.releaseSlotTexture(&second), kResultOk) << "already gone: only cleared";
  EXPECT_EQ(second.slotTexture(0), nullptr);
  EXPECT_EQ(context.releaseSlotTexture(&second), kResultFalse);

  Mesh missing;
  ASSERT_EQ(missing.setSlotName("NO-SUCH-TEXTURE", 0), kResultOk);
  // Failures are negative codes, so this accepts any of them without fixing which one an unknown
  // name gives. The slot must stay null afterwards.
  EXPECT_LT(context.ensureSlotTexture(&missing), 0);
  EXPECT_EQ(missing.slotTexture(0), nullptr);
}
