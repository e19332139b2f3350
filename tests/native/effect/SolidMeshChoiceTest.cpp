// A solid glyph draws its far mesh only where its chamfer would be narrower
// than half a pixel, and every built-in glyph pair has far meshes to draw.
#include "effect/SolidMeshChoice.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "assets/MeshTriangles.h"
#include "effect/GlyphArtwork.h"
#include "effect/GlyphRainSettings.h"
#include "effect/SceneView.h"
#include "render/SlabMesher.h"

namespace {
void load(MeshSet& set, const std::string& resource) {
  EXPECT_EQ(loadFromResource(set, resource.c_str()), kResultOk) << resource;
}

int triangleCount(const Mesh& mesh) {
  int count = 0;
  forEachTriangle(mesh.kind, mesh.indices.data(), mesh.indices.size(),
                  [&](std::uint32_t, std::uint32_t, std::uint32_t) { ++count; });
  return count;
}

// One mesh whose farthest vertex lies `radius` from its origin.
void fillWithOne(MeshSet& set, float radius) {
  auto mesh = std::make_unique<Mesh>();
  mesh->flags = meshflags::kPositions;
  for (float coordinate : {radius, 0.0f, 0.0f}) ASSERT_EQ(mesh->positions.append(coordinate), kResultOk);
  ASSERT_EQ(set.append(std::move(mesh)), kResultOk);
}
}  // namespace

TEST(SolidMeshChoice, EveryBuiltInPairHasAFarMeshOfEachSolidWithFarFewerTriangles) {
  for (int characterSet : {kRain1, kRain2, kInvaders, kAllChars}) {
    const GlyphArtworkNames names = glyphArtworkFor(characterSet);
    MeshSet full, far;
    load(full, names.glyphMeshes);
    load(far, names.farGlyphMeshes);
    ASSERT_EQ(far.count(), full.count()) << names.farGlyphMeshes;
    int fullTriangles = 0, farTriangles = 0;
    for (int i = 0; i < full.count(); ++i) {
      const Mesh& a = *full.mesh(i);
      const Mesh& b = *far.mesh(i);
      EXPECT_TRUE(b.isDrawable() && triangleCount(b) > 0) << names.farGlyphMeshes << " " << i;
      EXPECT_LE(triangleCount(b), triangleCount(a)) << names.farGlyphMeshes << " " << i;
      // The same outline: the far one is no larger, and smaller by at most the outline's tolerance.
      EXPECT_NEAR(boundingRadius(b), boundingRadius(a), kSlabChamfer) << names.farGlyphMeshes << " " << i;
      fullTriangles += triangleCount(a);
      farTriangles += triangleCount(b);
    }
    EXPECT_LT(farTriangles, fullTriangles * 0.6) << names.farGlyphMeshes;
  }
}

TEST(SolidMeshChoice, FarMeshOnlyWhereTheNearestPointIsDeepEnough) {
  MeshSet full, far;
  const MeshSet none;
  fillWithOne(full, 8.0f);
  fillWithOne(far, 8.0f);
  Matrix4 base;
  base.setIdentity();
  const std::optional<ViewFrustum> frustum = viewFrustumOf(base, kFieldOfViewDegrees, kViewAspect, kNearPlane, kFarPlane);
  ASSERT_TRUE(frustum);
  constexpr float kPixelsPerUnit = 600.0f;  // at eye depth 1
  const float farDepth = kPixelsPerUnit / static_cast<float>(kFarSlabPixelsPerUnit);
  const SolidMeshChoice choice(full, far, frustum, kPixelsPerUnit);
  // The eye looks down -z: depth d is z = -d.
  const struct {
    float centreDepth;
    bool drawsFar;
  } cases[] = {{farDepth + 8.0f + 1.0f, true}, {farDepth + 8.0f - 1.0f, false}, {farDepth, false}, {20.0f, false},
               {2000.0f, true}};
  for (const auto& c : cases) {
    const Vec3 at{0.0f, 0.0f, -c.centreDepth};
    EXPECT_EQ(choice.drawsFar(at, 8.0f), c.drawsFar) << c.centreDepth;
    EXPECT_EQ(choice.meshFor(0, at), c.drawsFar ? far.mesh(0) : full.mesh(0)) << c.centreDepth;
  }
  const Vec3 deep{0.0f, 0.0f, -2000.0f};
  EXPECT_EQ(SolidMeshChoice(full).meshFor(0, deep), full.mesh(0)) << "a set without far meshes";
  EXPECT_EQ(SolidMeshChoice(full, none, frustum, kPixelsPerUnit).meshFor(0, deep), full.mesh(0)) << "no far set";
  EXPECT_EQ(SolidMeshChoice(full, far, std::nullopt, kPixelsPerUnit).meshFor(0, deep), full.mesh(0)) << "no view";
  EXPECT_EQ(SolidMeshChoice(full, far, frustum, 0.0f).meshFor(0, deep), full.mesh(0)) << "an empty view";
}
