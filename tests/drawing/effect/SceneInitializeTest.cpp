// Scene initialisation with the built-in artwork.
#include "EffectFixture.h"
#include "base/OpenGL.h"

#include <cstdio>
#include <string>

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
  // The three cases fit z = -500 - 2 × zoom: 10 gives -520, and -100 gives -300, closer to the
  // origin.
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

namespace {
// An uncompressed 24-bit TGA of width × height grey pixels, rows from the top.
std::string writeGreyTga(const char* fileName, int width, int height) {
  std::string bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width), bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height), bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 24;
  bytes[17] = 0x20;  // top-left origin
  for (int i = 0; i < width * height; ++i) bytes.append(3, static_cast<char>(i % 251));
  const std::string path = ::testing::TempDir() + fileName;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}
}  // namespace

// "Picture...": the glyph texture is cut from the picture and there are no
// solid glyphs; a picture that cannot serve leaves Rain1's artwork for the
// run, and the stored choice as it was.
TEST_F(SceneInitialize, ThePictureSetDrawsItsPictureFlatOrRain1WhenThePictureCannotServe) {
  ASSERT_TRUE(frame.isValid());
  struct Case {
    std::string path;
    bool serves;
  } cases[] = {
      {writeGreyTga("grid.tga", 32, 12), true},
      {writeGreyTga("off-grid.tga", 30, 12), false},
      {::testing::TempDir() + "no-such-picture.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    effect.settings.characterSet = kOwnPicture;
    std::snprintf(effect.settings.picturePath, sizeof effect.settings.picturePath, "%s", c.path.c_str());
    ASSERT_EQ(initialize(), kResultOk);
    const GlyphTapes& tapes = effect.glyphStreams.glyphTapes();
    EXPECT_EQ(tapes.hasSolidMeshes, !c.serves);
    EXPECT_EQ(effect.glyphMeshes.count(), c.serves ? 0 : 40);
    EXPECT_EQ(effect.glyphTexture.width(), c.serves ? 32 : 512) << "12 cells of 2 pixels, to a power of two";
    EXPECT_EQ(effect.glyphTexture.height(), c.serves ? 16 : 512);
    EXPECT_NE(effect.glyphTexture.glName(), 0u);
    EXPECT_EQ(effect.settings.characterSet, kOwnPicture);
    EXPECT_EQ(effect.settings.picturePath, c.path);
    // A run says what it shows instead, over its rain, never in a box that waits.
    EXPECT_EQ(effect.runNotice.empty(), c.serves) << effect.runNotice;
    if (!c.serves) {
      EXPECT_NE(effect.runNotice.find("showing Rain1"), std::string::npos) << effect.runNotice;
    }
  }
  // Natively no font can be drawn: the font set runs as Rain1 and says so.
  effect.settings.characterSet = kInstalledFont;
  ASSERT_EQ(initialize(), kResultOk);
  EXPECT_EQ(effect.glyphMeshes.count(), 40);
  EXPECT_NE(effect.runNotice.find("showing Rain1"), std::string::npos) << effect.runNotice;
  effect.settings.characterSet = kRain1;
  ASSERT_EQ(initialize(), kResultOk);
  EXPECT_TRUE(effect.runNotice.empty()) << "a later start with nothing to tell tells nothing";
}
