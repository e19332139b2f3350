// Meshes and mesh sets: run-time building, slot rules, record round trips
// and the refusal of damaged records.
#include <gtest/gtest.h>

#include "AssetBytes.h"
#include "assets/MeshSet.h"
#include "assets/Texture.h"

namespace {

// A triangle mesh shaped like the shipped glyph meshes: positions, normals,
// both texture-coordinate arrays, no colours, cornerNormals per index.
std::unique_ptr<Mesh> glyphLikeMesh(const char* name, float scale) {
  auto mesh = std::make_unique<Mesh>();
  // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
  // function that returns a mesh.
  EXPECT_EQ(mesh->setMeshName(name), kResultOk);
  EXPECT_EQ(mesh->setPrimitives(PrimitiveKind::Triangles, 2), kResultOk);
  // The four switches stand for normals, texture coordinates, colours and second texture
  // coordinates, in that order. Positions have no switch and are allocated regardless.
  EXPECT_EQ(mesh->allocateVertices(4, true, true, false, true), kResultOk);
  for (int i = 0; i < mesh->positions.size(); ++i) mesh->positions[i] = scale * static_cast<float>(i);
  for (int i = 0; i < mesh->normals.size(); ++i) mesh->normals[i] = 0.25f * static_cast<float>(i % 3);
  const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) mesh->indices[i] = triangles[i];
  mesh->boundsMin.set(-1.0f, -2.0f, 0.0f);
  mesh->boundsMax.set(1.0f, 2.0f, 5.0f);
  mesh->refPoint.set(0.5f, 0.5f, 0.5f);
  mesh->refValue = 3.5f;
  return mesh;
}

void fillSet(MeshSet& set, int count) {
  // Mesh i is scaled by 1 + i, so the meshes differ and a mix-up of their order is noticed. The
  // temporary pointer hands ownership to the set.
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(set.append(glyphLikeMesh(("Mesh0" + std::to_string(i)).c_str(), 1.0f + i)), kResultOk);
}

}  // namespace

TEST(Mesh, SetPrimitivesSizesIndicesByKind) {
  struct Case {
    PrimitiveKind kind;
    int count;
    int indices;
  };
  const Case cases[] = {
      {PrimitiveKind::None, 5, 0},           {PrimitiveKind::Points, 10, 10},
      {PrimitiveKind::LineStrip, 10, 11},    {PrimitiveKind::LineLoop, 10, 10},
      {PrimitiveKind::Lines, 10, 20},        {PrimitiveKind::TriangleStrip, 10, 12},
      {PrimitiveKind::TriangleFan, 10, 12},  {PrimitiveKind::Triangles, 10, 30},
      {PrimitiveKind::QuadStrip, 1, 4},      {PrimitiveKind::Quads, 3, 12},
  };
  for (const Case& c : cases) {
    Mesh mesh;
    ASSERT_EQ(mesh.setPrimitives(c.kind, c.count), kResultOk);
    EXPECT_EQ(mesh.indices.size(), c.indices) << static_cast<int>(c.kind);
    // Each index has its own normal of three floats, so this array grows with the indices and not
    // with the vertices.
    EXPECT_EQ(mesh.cornerNormals.size(), 3 * c.indices) << static_cast<int>(c.kind);
    EXPECT_EQ(mesh.kind, c.kind);
  }
  Mesh mesh;
  // Kinds run from 0 to 9, so 10 is the first value outside them.
  EXPECT_EQ(mesh.setPrimitives(static_cast<PrimitiveKind>(10), 1), kResultInvalidArg);
  // Three indices for each of 0x7FFFFFFF triangles would overflow a signed 32-bit count, so the
  // call has to be refused.
  EXPECT_EQ(mesh.setPrimitives(PrimitiveKind::Triangles, 0x7FFFFFFF), kResultInvalidArg);
}

TEST(Mesh, AllocateVerticesSetsFlagsAndSizes) {
  Mesh mesh;
  ASSERT_EQ(mesh.allocateVertices(4, false, true, false, false), kResultOk);
  EXPECT_EQ(mesh.flags, meshflags::kPositions | meshflags::kTexCoords);
  EXPECT_EQ(mesh.positions.size(), 12);
  EXPECT_EQ(mesh.texCoords.size(), 8);
  // Calling it again on the same mesh resizes the arrays for the new count: 2 vertices give 6
  // normal floats and 4 second texture coordinates. All five flag bits together make 31.
  ASSERT_EQ(mesh.allocateVertices(2, true, true, true, true), kResultOk);
  EXPECT_EQ(mesh.flags, 31u);
  EXPECT_EQ(mesh.normals.size(), 6);
  EXPECT_EQ(mesh.colours.size(), 6);
  EXPECT_EQ(mesh.texCoords2.size(), 4);
}

TEST(Mesh, QuadBuildingStaysInsideItsArrays) {
  Mesh mesh;
  ASSERT_EQ(mesh.setPrimitives(PrimitiveKind::Quads, 1), kResultOk);
  ASSERT_EQ(mesh.allocateVertices(4, false, true, false, false), kResultOk);
  ASSERT_EQ(mesh.setQuadIndices(0, 0, 1, 2, 3), kResultOk);
  // Texture coordinates come before the position in the arguments. Vertex 3 is the last of four,
  // so its pair sits at 3·2 = 6 and 7, and its z at 3·3 + 2 = 11, the final element.
  ASSERT_EQ(mesh.setVertex(3, 0.25f, 0.75f, 1.0f, 2.0f, 3.0f), kResultOk);
  EXPECT_EQ(mesh.texCoords[6], 0.25f);
  EXPECT_EQ(mesh.texCoords[7], 0.75f);
  EXPECT_EQ(mesh.positions[11], 3.0f);
  EXPECT_EQ(mesh.indices[3], 3u);
  // Vertex 4 is one past the end and -1 lies before the start. Quad 1 would need indices 4 to 7,
  // but one quad has only 0 to 3.
  EXPECT_EQ(mesh.setVertex(4, 0, 0, 0, 0, 0), kResultInvalidArg);
  EXPECT_EQ(mesh.setVertex(-1, 0, 0, 0, 0, 0), kResultInvalidArg);
  EXPECT_EQ(mesh.setQuadIndices(1, 0, 1, 2, 3), kResultInvalidArg);
}

TEST(Mesh, SlotNameRules) {
  Mesh mesh;
  Texture texture;
  ASSERT_EQ(mesh.setSlotName("glyphs", 0), kResultOk);
  ASSERT_EQ(mesh.setSlotTexture(&texture, 0), kResultOk);
  ASSERT_EQ(mesh.setSlotName("glyphs", 0), kResultOk);
  EXPECT_EQ(mesh.slotTexture(0), &texture) << "the same name keeps the texture";
  ASSERT_EQ(mesh.setSlotName("other", 0), kResultOk);
  EXPECT_EQ(mesh.slotTexture(0), nullptr) << "a different name clears it";

  EXPECT_EQ(mesh.setSlotName(nullptr, 0), kResultPointer);
  // A mesh has slots 0 and 1. Writing to slot 2 fails, while -1 is accepted and leaves slot 0
  // alone, as its name "other" at the end shows.
  EXPECT_EQ(mesh.setSlotName("x", 2), kResultFail);
  EXPECT_EQ(mesh.setSlotName("x", -1), kResultOk);
  EXPECT_EQ(mesh.setSlotTexture(nullptr, 1), kResultPointer);
  EXPECT_EQ(mesh.setSlotTexture(&texture, 2), kResultFail);
  EXPECT_EQ(mesh.setSlotTexture(&texture, -1), kResultOk);
  // Reading a slot outside the range is no error: it gives a null texture or an empty name.
  EXPECT_EQ(mesh.slotTexture(-1), nullptr);
  EXPECT_EQ(mesh.slotTexture(5), nullptr);
  EXPECT_EQ(mesh.slotName(2), "");
  EXPECT_EQ(mesh.slotName(0), "other");
}

TEST(Mesh, LongSlotNamesKeepFifteenCharacters) {
  Mesh mesh;
  ASSERT_EQ(mesh.setSlotName("abcdefghijklmnopqrst", 1), kResultOk);
  EXPECT_EQ(mesh.slotName(1), "abcdefghijklmno");
}

TEST(MeshSet, RoundTripReadsBackToThePayloadLength) {
  MeshSet set;
  fillSet(set, 3);
  const Bytes payload = writeObject(set);
  // 6 header bytes; per mesh 96 + the seven blocks (12 each plus elements).
  const std::size_t perMesh = 96 + 7 * 12 + 4 * (12 + 12 + 8 + 8 + 0 + 6 + 18);
  // The seven blocks hold 64 elements of four bytes, so a mesh takes 96 + 84 + 256 = 436 bytes and
  // the whole set 6 + 3 · 436 = 1314. The empty colour block still costs its 12 bytes.
  ASSERT_EQ(payload.size(), 6 + 3 * perMesh);
  EXPECT_EQ(payload[0], 0x23);
  EXPECT_EQ(payload[1], 0x01);
  EXPECT_EQ(u32At(payload, 2), 3u);

  MeshSet copy;
  std::size_t counted = 0;
  ASSERT_EQ(readObject(copy, payload, &counted), kResultOk);
  EXPECT_EQ(counted, payload.size());
  ASSERT_EQ(copy.count(), 3);
  const Mesh* mesh = copy.mesh(2);
  EXPECT_EQ(mesh->meshName(), "Mesh02");
  EXPECT_EQ(mesh->kind, PrimitiveKind::Triangles);
  // 15 is the full set of 31 without the colour bit, 16.
  EXPECT_EQ(mesh->flags, 15u);
  // The third mesh has scale 3, so element 5 is 3 · 5 = 15.
  EXPECT_EQ(mesh->positions[5], 15.0f);
  EXPECT_EQ(mesh->indices[5], 3u);
  EXPECT_EQ(mesh->boundsMax.z, 5.0f);
  EXPECT_EQ(mesh->refValue, 3.5f);
  // Writing the copy must give the same bytes again, which covers the stored fields not compared
  // one by one above.
  EXPECT_EQ(writeObject(copy), payload);
  EXPECT_EQ(copy.mesh(3), nullptr);
}

TEST(MeshSet, DamagedRecordsAreRefused) {
  MeshSet original;
  fillSet(original, 2);
  const Bytes good = writeObject(original);
  // Both meshes take 436 bytes, so half of what follows the header is the length of the first, and
  // the second begins at 6 + 436 = 442.
  const std::size_t secondMesh = 6 + (good.size() - 6) / 2;
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint32_t value;  // written as u32 at offset, or as a byte for offsets 0 and 1
    // Meshes read completely before the damage stay in the set although the read as a whole fails.
    int meshesKept;
  };
  const Case cases[] = {
      {"wrong magic", 0, 0x24, 0},
      {"version above 1", 1, 2, 0},
      {"count beyond the payload", 2, 1000, 0},
      {"kind outside 0 to 9 in the second mesh", secondMesh, 10, 1},
      {"positions size above capacity in the first mesh", 6 + 96 + 8, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = good;
    // The first two bytes are separate fields; writing four bytes there would damage the count as
    // well and hide which check refused the record.
    if (c.offset < 2)
      damaged[c.offset] = static_cast<std::uint8_t>(c.value);
    else
      for (int i = 0; i < 4; ++i) damaged[c.offset + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
    MeshSet set;
    EXPECT_EQ(readObject(set, damaged), kResultFail);
    EXPECT_EQ(set.count(), c.meshesKept);
  }
  // The lengths run 0, 37, 74 and so on up to 851 of 878 bytes, so the record breaks off in its
  // header, fixed fields and arrays alike. The code may depend on where it ends, so any negative
  // result will do.
  for (std::size_t cut = 0; cut < good.size(); cut += 37) {
    MeshSet set;
    EXPECT_LT(readObject(set, Bytes(good.begin(), good.begin() + cut)), 0) << cut;
  }
}
