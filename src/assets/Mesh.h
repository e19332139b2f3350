// One drawable object laid out the way OpenGL vertex arrays take it: flat
// float arrays of positions, normals, texture coordinates and colours, a u32
// index list, and the primitive kind the indices form. Read from mesh set
// records, or built at run time for quads (glyphs, sparks, lines of text).
//
// Its record: u32 kind, u32 flags, three 16-byte names (slot 0, slot 1, the
// mesh), boundsMin, boundsMax, refPoint (3 floats each), refValue (a float),
// then the array blocks of positions, normals, texCoords, texCoords2,
// colours, indices and cornerNormals. Reading refuses a kind outside 0 to 9,
// a record that runs past the payload and any damaged array block (see
// GrowableArray.h), with kResultFail.
#pragma once
#include <cstdint>
#include <string>

#include "assets/GrowableArray.h"
#include "assets/PrimitiveKind.h"
#include "assets/Vec3.h"

class Texture;

// Which vertex attributes a mesh has.
namespace meshflags {
inline constexpr std::uint32_t kPositions = 1u << 0;
inline constexpr std::uint32_t kNormals = 1u << 1;
inline constexpr std::uint32_t kTexCoords = 1u << 2;
inline constexpr std::uint32_t kTexCoords2 = 1u << 3;  // carried, never drawn
inline constexpr std::uint32_t kColours = 1u << 4;
}  // namespace meshflags

class Mesh : public Serializable {
 public:
  static constexpr std::size_t kNameBytes = 16;
  static constexpr std::size_t kRecordHeaderBytes = 96;
  static constexpr int kSlotCount = 2;

  // Slot textures: a name (at most 15 characters are kept) and the texture
  // loaded for it through the texture cache, which owns it.
  // A null name gives kResultPointer, a slot above 1 kResultFail, a negative
  // slot does nothing (kResultOk). A name that differs from the slot's
  // current one clears the slot's texture.
  [[nodiscard]] ResultCode setSlotName(const char* name, int slot);
  [[nodiscard]] ResultCode setSlotTexture(Texture* texture, int slot);
  Texture* slotTexture(int slot) const;
  // The slot's name; empty for any slot but 0 and 1.
  std::string slotName(int slot) const;
  // Clears the slot's texture pointer (the texture itself is the cache's).
  void clearSlotTexture(int slot);

  std::string meshName() const;
  [[nodiscard]] ResultCode setMeshName(const char* name);

  // Run-time building. setPrimitives sizes the index list for `count`
  // primitives of `kind` (and cornerNormals at three floats per index);
  // kResultInvalidArg for an unknown kind or too many primitives.
  [[nodiscard]] ResultCode setPrimitives(PrimitiveKind kind, std::int32_t count);
  // Sizes the vertex arrays for `vertexCount` vertices; flags name what exists.
  [[nodiscard]] ResultCode allocateVertices(std::int32_t vertexCount, bool withNormals, bool withTexCoords,
                                            bool withColours, bool withTexCoords2);
  // Texture coordinates and position of vertex i; kResultInvalidArg when the
  // arrays hold no vertex i.
  [[nodiscard]] ResultCode setVertex(std::int32_t i, float s, float t, float x, float y, float z);
  // Indices 4q to 4q + 3; kResultInvalidArg when the index list is too short.
  [[nodiscard]] ResultCode setQuadIndices(std::int32_t q, std::uint32_t i0, std::uint32_t i1, std::uint32_t i2,
                                          std::uint32_t i3);

  // A number no other mesh made by this process has, so that a cache of what
  // is derived from a mesh can tell a new mesh at an old mesh's address.
  std::uint64_t serial() const { return serial_; }

  // Vertices every array named by the flags can supply (what indices may name).
  std::int32_t drawableVertexCount() const;
  // True when the kind is known and every index names a vertex that all the
  // arrays named by the flags hold: what drawing requires, so that OpenGL
  // never reads past an array of a damaged mesh.
  bool isDrawable() const;

  [[nodiscard]] ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                     std::size_t* sizeCounter, bool measureOnly) override;

  PrimitiveKind kind = PrimitiveKind::None;
  std::uint32_t flags = 0;
  FloatArray positions;      // x, y, z per vertex
  FloatArray normals;        // x, y, z per vertex
  FloatArray texCoords;      // s, t per vertex
  FloatArray texCoords2;     // s, t per vertex (carried, never drawn)
  FloatArray colours;        // r, g, b per vertex
  IndexArray indices;        // vertex numbers, as many as the kind needs
  FloatArray cornerNormals;  // three floats per index (carried, never drawn)
  Vec3 boundsMin;
  Vec3 boundsMax;
  Vec3 refPoint;             // carried from the record, not used
  float refValue = 0.0f;     // carried from the record, not used

 private:
  static std::uint64_t nextSerial();

  std::uint64_t serial_ = nextSerial();
  Texture* slotTextures_[kSlotCount] = {nullptr, nullptr};
  char slotNames_[kSlotCount][kNameBytes] = {};
  char name_[kNameBytes] = {};
};
