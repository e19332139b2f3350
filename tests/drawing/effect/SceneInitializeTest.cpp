// Scene initialisation with the built-in artwork.
#include "EffectFixture.h"
#include "base/OpenGL.h"

namespace {
class SceneInitialize : public ::testing::Test {
 protected:
  SceneInitialize() : frame(64, 48), host(frame), effect(effectServices(services, host)) {}
  int initialize() { return effect.initialize(nullptr, reinterpret_cast<DeviceContext>(&frame)); }

  TestServices services;  // before the effect, which runs on them
  ManualClock& clock = services.clock;
  OffscreenContext frame;
  OffscreenHost host;
  GlyphRainEffect effect;
};
}  // namespace

TEST_F(SceneInitialize, PlacesTheCameraBackByTheZoomSpeed) {
  ASSERT_TRUE(frame.isValid());
  struct Case {
    float zoom, cameraZ;
  };
  for (const Case c : {Case{-100.0f, -300.0f}, Case{10.0f, -520.0f}, Case{100.0f, -700.0f}}) {
    effect.settings.zoomSpeed = c.zoom;
    ASSERT_EQ(initialize(), kResultOk);
    EXPECT_EQ(effect.cameraZTranslation(), c.cameraZ);
    EXPECT_EQ(effect.camera.m[12], 0.0f);
    EXPECT_EQ(effect.camera.m[0], 1.0f) << "a translation only";
  }
}

TEST_F(SceneInitialize, LoadsTheArtworkOfTheCharacterSetAndSetsUpGraphics) {
  ASSERT_TRUE(frame.isValid());
  struct Case {
    int characterSet;
    int meshes;
  };
  // Rain1, Rain2, the character pair (Binary and any unknown value), Invaders.
  for (const Case c : {Case{0, 40}, Case{1, 32}, Case{2, 38}, Case{8, 5}, Case{99, 38}}) {
    effect.settings.characterSet = c.characterSet;
    ASSERT_EQ(initialize(), kResultOk) << "set " << c.characterSet;
    EXPECT_EQ(effect.glyphMeshes.count(), c.meshes) << "set " << c.characterSet;
    EXPECT_EQ(effect.glyphTexture.width(), 512);
    const GlyphTapes& tapes = effect.glyphStreams.glyphTapes();
    for (int i = 0; i < 2000; ++i) {
      // Only a blank of a set made of characters has no solid.
      if (tapes.meshTape[i] == kNoSolidMesh && c.meshes == 38) {
        ASSERT_EQ(tapes.codeTape[i], 0) << "set " << c.characterSet << " place " << i;
      } else {
        ASSERT_LT(tapes.meshTape[i], c.meshes) << "set " << c.characterSet << " place " << i;
      }
    }
    EXPECT_NE(effect.glyphTexture.glName(), 0u) << "uploaded by the set-up";
  }
  EXPECT_EQ(effect.logo.width(), 256);
  EXPECT_EQ(effect.logo.height(), 64);
  EXPECT_EQ(effect.reflectionMap.bytesPerPixel(), 3);
  EXPECT_NE(effect.glyphMeshes.mesh(0)->slotTexture(0), nullptr) << "each mesh holds its fixed texture";
}

TEST_F(SceneInitialize, NoOpenGlContextFailsTheScene) {
  EXPECT_EQ(effect.initialize(nullptr, nullptr), kResultFail);
}
