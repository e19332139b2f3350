/*
 * Checks what setting up, resizing and shutting down the effect's graphics leave behind, read from
 * OpenGL, from the effect's own fields and from the host's counts of contexts created and
 * destroyed. The fixture's tests begin with an effect that has been set up once, so a setUp()
 * inside a test is a repeat. The wide-view and failure tests build their own effect on their own
 * host. The OpenGL queries read the current context, so each has to follow the set-up or resize
 * whose result it examines.
 */
#include <array>

#include "EffectFixture.h"
#include "base/OpenGL.h"
#include "shell/PictureShape.h"
#include "shell/SmoothEdges.h"

namespace {
// The order is fixed, so index i means the same texture before and after a repeated set-up. The
// pointers lead into the effect itself, so a later glName() gives the new upload's name.
std::array<Texture*, 6> sceneTextures(GlyphRainEffect& effect) {
  return {&effect.logo, &effect.overlayFont, &effect.reflectionMap, &effect.glyphTexture, &effect.messageFont,
          &effect.spark};
}

// OpenGL stores matrices by column: element 0 is the scale across and element 5 the scale upwards.
float projectionElement(int i) {
  float m[16] = {};
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  return m[i];
}
}  // namespace

TEST_F(EffectDrawing, SetUpAgainDestroysTheOldContextFirstAndUploadsEveryTextureAgain) {
  std::array<std::uint32_t, 6> firstNames{};
  for (std::size_t i = 0; i < firstNames.size(); ++i) {
    firstNames[i] = sceneTextures(effect)[i]->glName();
    EXPECT_NE(firstNames[i], 0u) << "texture " << i;
  }
  // The one context counted here is the fixture's own. The repeat takes the counts from 1 created
  // and 0 destroyed to 2 and 1, which leaves one context held.
  EXPECT_EQ(host.created, 1);
  EXPECT_EQ(host.destroyed, 0);
  setUp();
  EXPECT_EQ(host.destroyed, 1);
  EXPECT_EQ(host.created, 2);
  // The offscreen context is the same one, so the old names still exist: a new
  // upload shows as a new name.
  for (std::size_t i = 0; i < firstNames.size(); ++i) {
    const std::uint32_t name = sceneTextures(effect)[i]->glName();
    EXPECT_NE(name, 0u) << "texture " << i;
    EXPECT_NE(name, firstNames[i]) << "texture " << i;
  }
}

TEST_F(EffectDrawing, SetUpSetsTheViewStateTheDrawingExpects) {
  EXPECT_EQ(effect.viewWidth, kWidth);
  EXPECT_EQ(effect.viewHeight, kHeight);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  float specular[4] = {};
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  EXPECT_EQ(specular[0], 1.0f);
  float shininess = 0.0f;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_EQ(shininess, 50.0f);
}

// The offscreen frame draws with llvmpipe, a software renderer: its glyph
// texture has its smaller levels only when Smooth edges is On.
TEST_F(EffectDrawing, OnASoftwareRendererTheGlyphTextureIsMipmappedOnlyWhenSmoothEdgesIsOn) {
  // glGetString gives null when no context is current, so the pointer is tested before it is used.
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_TRUE(renderer && isSoftwareRenderer(renderer)) << (renderer ? renderer : "no renderer");
  for (const int smoothEdges : {kSmoothEdgesAutomatic, kSmoothEdgesOff, kSmoothEdgesOn}) {
    // The choice takes effect at set-up, when the texture is uploaded, so each value needs a
    // setUp() of its own. Automatic is expected to behave like Off on this renderer.
    effect.smoothEdges = smoothEdges;
    setUp();
    // The filter query reads the texture that is bound, so the glyph texture has to be bound
    // first.
    glBindTexture(GL_TEXTURE_2D, effect.glyphTexture.glName());
    GLint minifying = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minifying);
    const bool mipmapped = smoothEdges == kSmoothEdgesOn;
    EXPECT_EQ(effect.glyphTexture.isMipmapped(), mipmapped) << smoothEdges;
    // The filter has to agree with the levels: a mipmap filter on a texture without its smaller
    // levels makes it incomplete, and it would draw as if untextured.
    EXPECT_EQ(minifying, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) << smoothEdges;
  }
}

// A preview follows its host's size: the 2D passes and the line count use the new size.
TEST_F(EffectDrawing, ResizeMovesTheViewportAndTheRecordedSizeButKeepsTheProjection) {
  const float projectionBefore = projectionElement(0);
  host.clientWidth = 100;
  host.clientHeight = 50;
  effect.resize(nullptr);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 100);
  EXPECT_EQ(viewport[3], 50);
  EXPECT_EQ(effect.viewWidth, 100);
  EXPECT_EQ(effect.viewHeight, 50);
  // Compared exactly, since a matrix nobody touched reads back bit for bit.
  EXPECT_EQ(projectionElement(0), projectionBefore);
}

// "Stretch to the screen" keeps the fixed aspect whatever the window's shape;
// "Keep proportions" takes the window's own.
TEST(SceneSetupWideView, ProjectionTakesTheFixedAspectOrTheWindowsOwn) {
  for (const auto& [shape, aspect] : {std::pair{kStretchToScreen, 1.33}, {kKeepProportions, 3.0}}) {
    // The services, frame and host are declared before the effect, so they outlive it.
    TestServices services;
    OffscreenContext frame(300, 100);
    ASSERT_TRUE(frame.isValid());
    OffscreenHost host(frame);
    GlyphRainEffect effect(effectServices(services, host));
    // Set before setUpGraphics, which builds the projection from it. The frame of 300 by 100 has
    // an aspect of 3.0, far enough from 1.33 to tell the two shapes apart.
    effect.pictureShape = shape;
    ASSERT_EQ(effect.setUpGraphics(nullptr, reinterpret_cast<DeviceContext>(&frame)), kResultOk);
    // gluPerspective puts cot(fovy / 2) / aspect in element 0 and cot(fovy / 2) in element 5.
    EXPECT_NEAR(projectionElement(5) / projectionElement(0), aspect, 1e-6) << "shape " << shape;
    effect.shutDown(nullptr, nullptr);
  }
}

TEST_F(EffectDrawing, ShutDownReleasesTheContextAndTheViewSize) {
  effect.shutDown(nullptr, dc());
  EXPECT_EQ(host.destroyed, 1);
  EXPECT_EQ(effect.viewWidth, 0);
  EXPECT_EQ(effect.viewHeight, 0);
  EXPECT_EQ(effect.glContext, nullptr);
  effect.shutDown(nullptr, dc());
  EXPECT_EQ(host.destroyed, 1) << "nothing left to release";
}

namespace {
// Reports a usable size and refuses only the context, so a set-up that gets as far as asking for
// one fails there.
class RefusingHost final : public GraphicsHost {
 public:
  bool clientSize(WindowHandle, int& width, int& height) override {
    width = 640;
    height = 480;
    return true;
  }
  bool createContext(DeviceContext, int, GlRenderContext*) override { return false; }
  bool destroyContext(DeviceContext, GlRenderContext) override { return true; }
  void presentFrame(DeviceContext) override {}
};
}  // namespace

TEST(SceneSetupFailure, NoDeviceContextOrNoOpenGlContextFails) {
  TestServices services;
  RefusingHost refusing;
  GlyphRainEffect effect(effectServices(services, refusing));
  // The handle only has to be non-null here: this host ignores it.
  EXPECT_EQ(effect.setUpGraphics(nullptr, reinterpret_cast<DeviceContext>(&refusing)), kResultFail);
  EXPECT_EQ(effect.setUpGraphics(nullptr, nullptr), kResultFail);
  EXPECT_EQ(effect.glContext, nullptr);
}
