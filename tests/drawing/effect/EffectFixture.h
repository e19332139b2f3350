// A glyph rain effect drawing into an OSMesa frame, with small artwork made
// by the test instead of the built-in one: every texture starts transparent,
// so a test lights only the picture it looks at.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "TestEffectServices.h"
#include "OffscreenContext.h"
#include "OffscreenHost.h"
#include "effect/GlyphRainEffect.h"

struct Rgba {
  std::uint8_t r, g, b, a;
};

// A picture of width × height pixels of bytesPerPixel 3 or 4, pixel (x, y)
// counted from the bottom left.
inline void paintTexture(Texture& texture, int width, int height, int bytesPerPixel,
                         const std::function<Rgba(int x, int y)>& pixelAt) {
  ASSERT_EQ(texture.allocatePixels(width, height, bytesPerPixel), kResultOk);
  std::uint8_t* p = texture.pixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixelAt(x, y);
      *p++ = c.r;
      *p++ = c.g;
      *p++ = c.b;
      if (bytesPerPixel == 4) *p++ = c.a;
    }
}

inline void paintUniform(Texture& texture, Rgba colour) {
  paintTexture(texture, 4, 4, 4, [colour](int, int) { return colour; });
}

// A 12 × 8 cell texture (cells of 8 × 8 pixels) with only cell `lit` opaque white.
inline void paintSingleCell(Texture& texture, int lit) {
  paintTexture(texture, 96, 64, 4, [lit](int x, int y) {
    const int column = x / 8;
    const int rowFromTop = (63 - y) / 8;
    const bool on = rowFromTop * 12 + column == lit;
    return on ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
  });
}

// A 10 × 10 square facing +z, centred on the origin, as two triangles.
inline std::unique_ptr<Mesh> squareMesh() {
  auto mesh = std::make_unique<Mesh>();
  EXPECT_EQ(mesh->setPrimitives(PrimitiveKind::Triangles, 2), kResultOk);
  EXPECT_EQ(mesh->allocateVertices(4, true, true, false, false), kResultOk);
  const float corners[4][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh->setVertex(i, 0, 0, corners[i][0], corners[i][1], 0), kResultOk);
    mesh->normals[3 * i + 2] = 1.0f;
  }
  const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) mesh->indices[i] = order[i];
  return mesh;
}

// The effect on a frame of its own size with that artwork, one square glyph
// mesh, no message, noise or lines, and a black background, so that blended
// colours read back as they are.
struct EffectScene {
  // `dateTime`: what the overlay's date and time read (none by default);
  // `signPictures`: what draws the overlays' signs beyond the fonts' (none: they draw blank).
  EffectScene(int width, int height, LocalDateTimeSource dateTime = nullptr, SignPictureSource signPictures = nullptr)
      : frame(width, height), host(frame), effect(effectServices(services, host, dateTime, signPictures)) {
    effect.overlayState = &overlays;
    effect.settings.messageLine1[0] = '\0';
    effect.settings.messageLine2[0] = '\0';
    effect.settings.backgroundNoise = 0;  // random points would land on what a test reads
    effect.settings.backgroundLines = 0;
    effect.settings.backgroundColor = 0;
    effect.settings.unpackColors();
    const Rgba clear{0, 0, 0, 0};
    for (Texture* t : {&effect.logo, &effect.overlayFont, &effect.reflectionMap, &effect.glyphTexture,
                       &effect.messageFont, &effect.spark})
      paintUniform(*t, clear);
    EXPECT_EQ(effect.glyphMeshes.append(squareMesh()), kResultOk);
    effect.camera.setIdentity().translate(0.0f, 0.0f, -520.0f);
  }

  bool setUpGraphics() { return frame.isValid() && effect.setUpGraphics(nullptr, dc()) == kResultOk; }
  void paint() { effect.paint(nullptr, dc()); }
  // Any non-null device context: the offscreen host does not look at it.
  DeviceContext dc() { return reinterpret_cast<DeviceContext>(&frame); }

  // A glyph at scene depth z; at the default z = 200 (eye depth −20) a
  // 10-unit glyph is about 64 pixels high on a 160 x 120 frame.
  GlyphRecord& addGlyph(float x, float y, bool solid, float z = 200.0f) {
    GlyphRecord* glyph = effect.glyphStreams.glyphList().allocateRecord();
    glyph->position.set(x, y, z);
    glyph->color = {1.0f, 1.0f, 1.0f};
    glyph->brightness = 1.0f;
    glyph->solid = solid ? 1 : 0;
    EXPECT_TRUE(effect.glyphStreams.glyphList().append(glyph));
    return *glyph;
  }

  TestServices services;  // before the effect, which runs on them
  ManualClock& clock = services.clock;
  OffscreenContext frame;
  OffscreenHost host;
  ProcessOverlays overlays;
  GlyphRainEffect effect;
};

// The scene on a 160 x 120 frame, set up before each test.
class EffectDrawing : public ::testing::Test, public EffectScene {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  explicit EffectDrawing(LocalDateTimeSource dateTime = nullptr) : EffectScene(kWidth, kHeight, dateTime) {}

  void SetUp() override {
    ASSERT_TRUE(frame.isValid());
    setUp();
  }
  void setUp() { ASSERT_TRUE(setUpGraphics()); }
};
