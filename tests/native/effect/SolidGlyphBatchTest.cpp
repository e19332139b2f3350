// The solid pass's vertex array: meshes placed as each glyph's matrix would
// place them, runs in the list's order with the sparks between, back faces
// left out, meshes it cannot place handed back to the glyph-by-glyph drawing,
// and every shipped mesh set placed.
#include "effect/SolidGlyphBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "assets/PackedContainer.h"
#include "effect/GlyphArtwork.h"

namespace {
// A plain description that tests copy and damage in one respect. Recipes that list only kind,
// positions and indices get normals and no colours.
struct MeshRecipe {
  PrimitiveKind kind = PrimitiveKind::Triangles;
  std::vector<float> positions;  // x, y, z per vertex
  std::vector<std::uint32_t> indices;
  bool withNormals = true;
  bool withColours = false;
};

// Normals and colours are made up from the vertex number, so each vertex's can be told apart.
std::unique_ptr<Mesh> makeMesh(const MeshRecipe& recipe) {
  auto mesh = std::make_unique<Mesh>();
  const auto vertices = static_cast<std::int32_t>(recipe.positions.size() / 3);
  // EXPECT is used because ASSERT returns without a value, which a function returning a pointer
  // does not allow.
  EXPECT_EQ(mesh->allocateVertices(vertices, recipe.withNormals, false, recipe.withColours, false), kResultOk);
  for (std::int32_t i = 0; i < 3 * vertices; ++i) {
    mesh->positions[i] = recipe.positions[i];
    // Even vertices get (0, 0.6, 0) and odd ones (0.8, 0.6, 0.8). Neither has length 1, so the
    // placement test would notice normals being rescaled.
    if (recipe.withNormals) mesh->normals[i] = (i % 3 == 1) ? 0.6f : 0.8f * static_cast<float>(i / 3 % 2);
    // Vertex 1, for example, gets 0.3, 0.4 and 0.5 from elements 3 to 5.
    if (recipe.withColours) mesh->colours[i] = 0.1f * static_cast<float>(i % 7);
  }
  EXPECT_EQ(mesh->indices.setCount(static_cast<std::int32_t>(recipe.indices.size())), kResultOk);
  for (std::size_t i = 0; i < recipe.indices.size(); ++i) mesh->indices[static_cast<std::int32_t>(i)] = recipe.indices[i];
  mesh->kind = recipe.kind;
  return mesh;
}

// A 10 × 10 square facing +z, as two counter-clockwise triangles.
MeshRecipe square() { return {PrimitiveKind::Triangles, {-5, -5, 0, 5, -5, 0, 5, 5, 0, -5, 5, 0}, {0, 1, 2, 0, 2, 3}}; }

// Holds the inputs of a build and the batch that receives the result. A glyph finds its mesh in
// two steps: its tapeIndex selects a place in meshTape, and the number there selects a mesh by its
// order of addition.
class SolidBatch : public ::testing::Test {
 protected:
  // Returns the record already in the list, so tests can still change its angle, spark or tape
  // place before building.
  GlyphRecord& addGlyph(float x, float y, float z, bool solid = true) {
    GlyphRecord* glyph = glyphs.allocateRecord();
    glyph->position.set(x, y, z);
    glyph->color = {0.2f, 0.4f, 0.6f};
    glyph->brightness = 0.8f;
    glyph->solid = solid ? 1 : 0;
    EXPECT_TRUE(glyphs.append(glyph));
    return *glyph;
  }
  void addMesh(const MeshRecipe& recipe) { ASSERT_EQ(meshes.append(makeMesh(recipe)), kResultOk); }
  // Leaving out the eye keeps back faces, and leaving out the frustum keeps glyphs outside the
  // view, so tests that pass neither see no culling.
  bool build(bool withRotation = false, std::optional<FieldEye> eye = std::nullopt,
             std::optional<ViewFrustum> frustum = std::nullopt) {
    return batch.build(glyphs, tapes, meshes, withRotation, eye, frustum);
  }

  GlyphList glyphs;
  GlyphTapes tapes;  // every place names mesh 0 unless a test says otherwise
  MeshSet meshes;
  // Some tests build several times into this one object, so each build must replace the earlier
  // vertices, indices and runs.
  SolidGlyphBatch batch;
};

FieldEye eyeAt(float x, float y, float z, bool mirrors = false) {
  FieldEye eye;
  eye.point.set(x, y, z);
  eye.mirrors = mirrors;
  return eye;
}
}  // namespace

TEST_F(SolidBatch, PlacesEachVertexWhereTheGlyphsMatrixWould) {
  addMesh({PrimitiveKind::Triangles, {1, 2, 3, -4, 0.5f, 2, 0, -3, -1}, {0, 1, 2}});
  GlyphRecord& glyph = addGlyph(10.0f, -20.0f, 30.0f);
  glyph.angle = 0.7f;
  // The angle stays at 0.7 in both rounds; without rotation the build has to ignore it.
  for (const bool rotation : {true, false}) {
    ASSERT_TRUE(build(rotation));
    Matrix4 place;
    // Translation comes first in the product, so a vertex is turned about the glyph's own axis and
    // then moved. The other order would swing the glyph around the world's origin.
    place.setIdentity().translate(glyph.position);
    if (rotation) place.rotateY(glyph.angle);
    const Mesh& mesh = *meshes.mesh(0);
    ASSERT_EQ(batch.vertices().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const SolidBatchVertex& v = batch.vertices()[static_cast<std::size_t>(i)];
      const float* p = &mesh.positions[3 * i];
      const float* n = &mesh.normals[3 * i];
      const float* m = place.m;
      EXPECT_NEAR(v.x, m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], 1e-4) << i;
      EXPECT_NEAR(v.y, m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13], 1e-4) << i;
      EXPECT_NEAR(v.z, m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14], 1e-4) << i;
      // Normals are directions: they take the rotation but not the translation in elements 12 to
      // 14.
      EXPECT_NEAR(v.nx, m[0] * n[0] + m[4] * n[1] + m[8] * n[2], 1e-6) << i;
      EXPECT_NEAR(v.ny, m[1] * n[0] + m[5] * n[1] + m[9] * n[2], 1e-6) << i;
      EXPECT_NEAR(v.nz, m[2] * n[0] + m[6] * n[1] + m[10] * n[2], 1e-6) << i;
      EXPECT_EQ(v.r, glyph.color.red);
      EXPECT_EQ(v.a, glyph.brightness);
    }
    EXPECT_EQ(batch.indices(), (std::vector<std::uint32_t>{0, 1, 2}));
  }
}

TEST_F(SolidBatch, RunsKeepTheListsOrderWithEachSparkAfterItsGlyph) {
  addMesh(square());
  addGlyph(0, 0, 0);
  addGlyph(20, 0, 0).spark = 1;
  addGlyph(40, 0, 0, false).spark = 1;  // flat: the other pass draws it
  addGlyph(60, 0, 0).delay = 1;          // still waiting
  addGlyph(80, 0, 0).brightness = 0.0f;  // leaves no mark
  addGlyph(100, 0, 0);
  ASSERT_TRUE(build());
  const std::vector<SolidBatchRun>& runs = batch.runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].state, SolidBatchState::GlyphMeshes);
  EXPECT_EQ(runs[0].indexCount, 12);  // two squares
  EXPECT_EQ(runs[1].state, SolidBatchState::Spark);
  EXPECT_EQ(runs[1].firstIndex, 12);
  EXPECT_EQ(runs[1].indexCount, 6);
  EXPECT_EQ(runs[2].state, SolidBatchState::GlyphMeshes);
  EXPECT_EQ(runs[2].indexCount, 6);
  // Each glyph and each spark a span of its own, in order, covering the runs.
  const std::vector<SolidBatchSpan>& spans = batch.spans();
  ASSERT_EQ(spans.size(), 4u);
  const int firsts[] = {0, 6, 12, 18};
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].firstIndex, firsts[i]) << i;
    EXPECT_EQ(spans[i].indexCount, 6) << i;
  }
  // The spark: a 40-unit quad on its glyph at half its brightness, the whole sprite on it.
  float lowest = 1e9f, highest = -1e9f;
  for (int k = 0; k < runs[1].indexCount; ++k) {
    const SolidBatchVertex& v = batch.vertices()[batch.indices()[static_cast<std::size_t>(runs[1].firstIndex + k)]];
    EXPECT_EQ(v.a, 0.4f);
    EXPECT_EQ(std::fabs(v.x - 20.0f), 20.0f);
    EXPECT_EQ(v.u, v.x > 20.0f ? 1.0f : 0.0f);
    lowest = std::min(lowest, v.y);
    highest = std::max(highest, v.y);
  }
  EXPECT_EQ(lowest, -20.0f);
  EXPECT_EQ(highest, 20.0f);
}

TEST_F(SolidBatch, TrianglesTurnedFromTheEyeAreLeftOut) {
  addMesh(square());
  GlyphRecord& glyph = addGlyph(0, 0, 200);
  // Only the cases with rotation use this angle; in the others the square still faces +z.
  glyph.angle = static_cast<float>(M_PI);  // with rotation the square faces −z
  struct Case {
    const char* name;
    FieldEye eye;
    bool rotation;
    int indices;
  };
  // The plane of the square is z = 200. An eye in it, or only 0.01 behind it, keeps the triangles,
  // so rounding cannot drop a face seen edge-on. A mirrored view reverses the winding, so an eye
  // in front then loses them.
  const Case cases[] = {
      {"eye in front", eyeAt(3, -2, 700), false, 6},
      {"eye behind", eyeAt(3, -2, -300), false, 0},
      {"eye in the square's plane", eyeAt(900, 0, 200), false, 6},
      {"eye a hair behind the plane", eyeAt(900, 0, 199.99f), false, 6},
      {"mirrored view, eye in front", eyeAt(0, 0, 700, true), false, 0},
      {"turned round, eye behind", eyeAt(0, 0, -300), true, 6},
      {"turned round, eye in front", eyeAt(0, 0, 700), true, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(build(c.rotation, c.eye)) << c.name;
    EXPECT_EQ(static_cast<int>(batch.indices().size()), c.indices) << c.name;
    // Culling has to come before placing: when both triangles go, none of the four vertices may
    // remain.
    EXPECT_EQ(batch.vertices().size(), c.indices ? 4u : 0u) << c.name << ": only the vertices used are placed";
  }
  ASSERT_TRUE(build(false));
  EXPECT_EQ(batch.indices().size(), 6u) << "without an eye every triangle stays";
}

TEST_F(SolidBatch, MeshesDrawingRefusesAddNothingAndPointsOrLinesSendThePassBack) {
  MeshRecipe outOfArrays = square();
  // The square has vertices 0 to 3, so 4 is the first index past the end.
  outOfArrays.indices.back() = 4;
  MeshRecipe unknownKind = square();
  unknownKind.kind = static_cast<PrimitiveKind>(12);
  MeshRecipe noIndices = square();
  noIndices.indices.clear();
  MeshRecipe points = square();
  points.kind = PrimitiveKind::Points;
  MeshRecipe lines = square();
  lines.kind = PrimitiveKind::LineStrip;
  MeshRecipe none = square();
  none.kind = PrimitiveKind::None;
  MeshRecipe noNormals = square();
  noNormals.withNormals = false;
  struct Case {
    const char* name;
    MeshRecipe recipe;
    // True means the build succeeds although the mesh adds nothing; false means the whole pass
    // must be drawn glyph by glyph.
    bool batched;
  };
  const Case cases[] = {
      {"an index past the arrays", outOfArrays, true}, {"an unknown kind", unknownKind, true},
      {"no indices", noIndices, true},                 {"points", points, false},
      {"a line strip", lines, false},                  {"kind none with indices", none, false},
      {"triangles without normals", noNormals, false},
  };
  for (const Case& c : cases) {
    meshes.clear();
    addMesh(square());
    addMesh(c.recipe);
    glyphs.updateAndPrune([](GlyphRecord&) { return false; });
    GlyphRecord& glyph = addGlyph(0, 0, 0);
    glyph.spark = 1;
    glyph.tapeIndex = 7;
    // Place 7 now names mesh 1, the recipe under test; mesh 0 is an ordinary square that no glyph
    // here uses.
    tapes.meshTape[7] = 1;
    EXPECT_EQ(build(), c.batched) << c.name;
    // After a refused build the runs are not examined, since the batch is not what gets drawn.
    if (!c.batched) continue;
    ASSERT_EQ(batch.runs().size(), 1u) << c.name;
    EXPECT_EQ(batch.runs()[0].state, SolidBatchState::Spark) << c.name << ": the spark alone";
  }
  // A tape place naming no mesh of the set draws no mesh either.
  tapes.meshTape[7] = 5;
  // The set still holds the last case's mesh without normals, yet the build succeeds: a mesh that
  // no glyph names does not send the pass back.
  ASSERT_TRUE(build());
  EXPECT_EQ(batch.runs().size(), 1u);
  tapes.meshTape[7] = 0;
}

TEST_F(SolidBatch, AMeshWithColoursGivesThemOpaqueInARunOfItsOwn) {
  MeshRecipe coloured = square();
  coloured.withColours = true;
  addMesh(square());
  addMesh(coloured);
  addGlyph(0, 0, 0);
  addGlyph(20, 0, 0).tapeIndex = 3;
  tapes.meshTape[3] = 1;
  ASSERT_TRUE(build());
  // The two squares are neighbours in the list, but the mesh with its own colours needs a
  // different state, which splits the run.
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[1].state, SolidBatchState::ColouredGlyphMeshes);
  const Mesh& mesh = *meshes.mesh(1);
  // The plain square takes indices 0 to 5, so 6 is the coloured square's first corner and 7 its
  // second.
  const SolidBatchVertex& v = batch.vertices()[batch.indices()[7]];  // the coloured square's second corner, vertex 1
  EXPECT_EQ(v.r, mesh.colours[3]);
  EXPECT_EQ(v.g, mesh.colours[4]);
  EXPECT_EQ(v.b, mesh.colours[5]);
  // The mesh's colours replace the glyph's colour and also its brightness of 0.8.
  EXPECT_EQ(v.a, 1.0f);
}

TEST_F(SolidBatch, AReplacedMeshIsLookedAtAfresh) {
  addMesh(square());
  addGlyph(0, 0, 0);
  ASSERT_TRUE(build());
  EXPECT_EQ(batch.indices().size(), 6u);
  meshes.clear();
  MeshRecipe oneTriangle = square();
  oneTriangle.indices.resize(3);
  addMesh(oneTriangle);  // may well land where the old mesh was
  // Anything remembered about a mesh by its address alone would still give six indices here.
  ASSERT_TRUE(build());
  EXPECT_EQ(batch.indices().size(), 3u);
}

TEST(SolidBatchShippedMeshes, EveryMeshOfEverySetIsPlaced) {
  for (const int characterSet : {kRain1, kRain2, kAllChars, kInvaders}) {
    MeshSet meshes;
    ASSERT_EQ(loadFromResource(meshes, glyphArtworkFor(characterSet).glyphMeshes.c_str()), kResultOk);
    GlyphList glyphs;
    GlyphTapes tapes;
    for (int i = 0; i < meshes.count(); ++i) {
      GlyphRecord* glyph = glyphs.allocateRecord();
      glyph->solid = 1;
      glyph->brightness = 1.0f;
      glyph->tapeIndex = i;
      // Place i names mesh i, so one glyph per mesh covers the whole set.
      tapes.meshTape[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
      ASSERT_TRUE(glyphs.append(glyph));
    }
    SolidGlyphBatch batch;
    ASSERT_TRUE(batch.build(glyphs, tapes, meshes, false, std::nullopt)) << "set " << characterSet;
    std::size_t indices = 0;
    for (int i = 0; i < meshes.count(); ++i) indices += static_cast<std::size_t>(meshes.mesh(i)->indices.size());
    // The totals agree only if no mesh was skipped, because a refused mesh adds no indices and
    // still lets the build succeed.
    EXPECT_EQ(batch.indices().size(), indices) << "set " << characterSet << ": every triangle, none culled";
  }
}

TEST_F(SolidBatch, AGlyphOutsideTheViewAddsNothingButItsSparkMayReachIn) {
  addMesh(square());  // radius about 7.1
  Matrix4 base;
  // Moves the scene 500 units away from the viewpoint, so glyphs at z = 0 lie between the near
  // distance 1 and the far distance 2500.
  base.setIdentity().translate(0.0f, 0.0f, -500.0f);
  const std::optional<ViewFrustum> frustum = viewFrustumOf(base, 50.0f, 1.33f, 1.0f, 2500.0f);
  ASSERT_TRUE(frustum);
  // Half the view's width at that distance: 1.33 * 500 * tan(25°), about 310. The 25 is half of
  // the 50-degree opening.
  const float edge = 1.33f * 500.0f * std::tan(25.0f * static_cast<float>(M_PI) / 180.0f);
  addGlyph(0, 0, 0);
  // The square's nearest side is 10 units outside the edge, while the spark reaches 20 units from
  // the centre and so 5 units inside. Glyph and spark must therefore be tested separately, each
  // with its own size.
  addGlyph(edge + 15.0f, 0, 0).spark = 1;  // the glyph clears the edge, its 40-unit spark does not
  addGlyph(edge + 60.0f, 0, 0).spark = 1;  // both clear it
  ASSERT_TRUE(build(false, std::nullopt, frustum));
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[0].indexCount, 6) << "the glyph in view";
  EXPECT_EQ(batch.runs()[1].state, SolidBatchState::Spark);
  EXPECT_EQ(batch.runs()[1].indexCount, 6) << "one spark";
  ASSERT_TRUE(build());
  // Three squares and two sparks make five quads of six indices each, 30 in all.
  EXPECT_EQ(batch.indices().size(), 5u * 6u) << "without a frustum all three glyphs and both sparks";
}

// Seen from the eye, glyphs that cover none of the same pixels share a span
// (a depth layer), in their order; one that may cover a pixel of the span
// starts the next. Without an eye, every glyph has a span of its own.
TEST_F(SolidBatch, GlyphsThatCannotMeetOnTheScreenShareASpan) {
  addMesh(square());
  for (const float x : {0.0f, 30.0f, 60.0f, 5.0f, 35.0f}) addGlyph(x, 0, 0);
  ASSERT_TRUE(build(false, eyeAt(0, 0, 100)));
  ASSERT_EQ(batch.runs().size(), 1u);
  const std::vector<SolidBatchSpan>& spans = batch.spans();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].firstIndex, 0);
  EXPECT_EQ(spans[0].indexCount, 18) << "the glyphs at 0, 30 and 60";
  EXPECT_EQ(spans[1].firstIndex, 18);
  EXPECT_EQ(spans[1].indexCount, 12) << "the glyph at 5, over the first, and the one at 35";

  ASSERT_TRUE(build());
  EXPECT_EQ(batch.spans().size(), 5u);
  // An eye inside a glyph's sphere may see it over anything.
  ASSERT_TRUE(build(false, eyeAt(1, 0, 2)));
  EXPECT_GE(batch.spans().size(), 2u);
}
