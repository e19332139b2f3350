// Solid glyphs of every filled primitive kind, in one colour or with their
// own, plain and mirrored, turned towards and away from the eye: the batched
// pass must paint what drawing each mesh with its own kind paints, and a
// mesh the batch cannot place (points) must still be drawn the reference way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "EffectFixture.h"
#include "shell/PictureShape.h"
#include "base/OpenGL.h"

namespace {
struct KindCase {
  const char* name;
  PrimitiveKind kind;
  std::vector<float> positions;  // x, y, z per vertex
  std::vector<std::uint32_t> indices;
  bool withColours;
};

// The 10 × 10 square facing +z, named in the order each kind needs to draw it counter-clockwise.
const std::vector<float> kCorners = {-5, -5, 0, 5, -5, 0, 5, 5, 0, -5, 5, 0};
const std::vector<float> kZigzag = {-5, 5, 0, -5, -5, 0, 5, 5, 0, 5, -5, 0};
// Its upper right corner pulled towards the eye: the quad is no longer flat,
// so the diagonal it is split along shows.
const std::vector<float> kBentCorners = {-5, -5, 0, 5, -5, 0, 5, 5, 4, -5, 5, 0};

std::unique_ptr<Mesh> meshOf(const KindCase& c) {
  auto mesh = std::make_unique<Mesh>();
  const auto vertices = static_cast<std::int32_t>(c.positions.size() / 3);
  EXPECT_EQ(mesh->allocateVertices(vertices, true, false, c.withColours, false), kResultOk);
  for (std::int32_t i = 0; i < 3 * vertices; ++i) {
    mesh->positions[i] = c.positions[static_cast<std::size_t>(i)];
    // Normals leaning with the position, so that the reflection map slides across the glyph.
    mesh->normals[i] = i % 3 == 2 ? 1.0f : 0.08f * c.positions[static_cast<std::size_t>(i)];
    if (c.withColours) mesh->colours[i] = (i % 3 == i / 3 % 3) ? 1.0f : 0.3f;
  }
  EXPECT_EQ(mesh->indices.setCount(static_cast<std::int32_t>(c.indices.size())), kResultOk);
  for (std::size_t i = 0; i < c.indices.size(); ++i) mesh->indices[static_cast<std::int32_t>(i)] = c.indices[i];
  mesh->kind = c.kind;
  return mesh;
}

std::vector<std::uint8_t> readFrame(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glFinish();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

class SolidMeshKinds : public EffectDrawing, public ::testing::WithParamInterface<KindCase> {};
}  // namespace

TEST_P(SolidMeshKinds, BatchedPassPaintsWhatEachMeshDrawnOnItsOwnPaints) {
  const KindCase& c = GetParam();
  effect.glyphMeshes.clear();
  ASSERT_EQ(effect.glyphMeshes.append(meshOf(c)), kResultOk);
  paintTexture(effect.reflectionMap, 32, 32, 4, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * y), 200, 255};
  });
  paintUniform(effect.spark, {255, 255, 255, 255});
  effect.settings.glyphRotation = 1;
  // The tolerance below was measured on the stretched picture's rounding; the
  // shape only changes the projection that both paths share.
  effect.pictureShape = kStretchToScreen;
  // Turned a little, half away (edge-on is just past 1.57), right away and back round.
  const float angles[] = {0.0f, 0.9f, 2.6f, 4.0f};
  for (int i = 0; i < 4; ++i) {
    // At eye distance 80 a glyph is about 16 pixels high.
    GlyphRecord& glyph =
        addGlyph(-21.0f + 14.0f * static_cast<float>(i), 4.0f * static_cast<float>(i % 2), true, 140.0f);
    glyph.angle = angles[i];
    glyph.color = {1.0f, 0.8f, 0.5f};
    glyph.brightness = 0.75f;
  }
  effect.glyphStreams.glyphList()[1].spark = 1;
  for (const int mode : {1, 2}) {
    effect.settings.glyphMode3D = mode;
    effect.setUpGraphics(nullptr, dc());  // uploads the textures painted above
    effect.glyphDrawingPath = GlyphRainEffect::GlyphDrawingPath::PerGlyph;
    paint();
    const std::vector<std::uint8_t> reference = readFrame(kWidth, kHeight);
    effect.glyphDrawingPath = GlyphRainEffect::GlyphDrawingPath::Batched;
    paint();
    const std::vector<std::uint8_t> batched = readFrame(kWidth, kHeight);
    int differing = 0, largest = 0, lit = 0;
    for (std::size_t p = 0; p < reference.size(); p += 4) {
      int step = 0;
      for (int k = 0; k < 3; ++k) step = std::max(step, std::abs(reference[p + k] - batched[p + k]));
      differing += step > 0;
      largest = std::max(largest, step);
      lit += reference[p] > 0;
    }
    EXPECT_GT(lit, 300) << c.name << " mode " << mode << ": the glyphs and the spark show";
    EXPECT_LE(largest, 2) << c.name << " mode " << mode;
    EXPECT_LE(differing, kWidth * kHeight / 1000) << c.name << " mode " << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SolidMeshKinds,
    ::testing::Values(KindCase{"Triangles", PrimitiveKind::Triangles, kCorners, {0, 1, 2, 0, 2, 3}, false},
                      KindCase{"TriangleStrip", PrimitiveKind::TriangleStrip, kZigzag, {0, 1, 2, 3}, false},
                      KindCase{"TriangleFan", PrimitiveKind::TriangleFan, kCorners, {0, 1, 2, 3}, false},
                      KindCase{"Quads", PrimitiveKind::Quads, kCorners, {0, 1, 2, 3}, false},
                      KindCase{"BentQuad", PrimitiveKind::Quads, kBentCorners, {0, 1, 2, 3}, false},
                      KindCase{"QuadStrip", PrimitiveKind::QuadStrip, kZigzag, {0, 1, 2, 3}, false},
                      KindCase{"OwnColours", PrimitiveKind::Triangles, kCorners, {0, 1, 2, 0, 2, 3}, true},
                      KindCase{"Points", PrimitiveKind::Points, kCorners, {0, 1, 2, 3}, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
