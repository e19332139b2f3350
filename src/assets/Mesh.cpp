/*
 * Fills, checks and serializes the arrays of one mesh. At run time setPrimitives and
 * allocateVertices must size the arrays before setQuadIndices and setVertex can write into them;
 * serialize fills a mesh from a record instead. Neither way compares index values with the vertex
 * count, so isDrawable does, with the limit that drawableVertexCount works out from the flags.
 */
#include "assets/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include "assets/FieldStream.h"

namespace {

// Copies at most 15 characters and zero-pads the 16-byte field.
void copyName(char (&field)[Mesh::kNameBytes], const char* text) {
  std::memset(field, 0, sizeof field);
  if (text) std::strncpy(field, text, sizeof field - 1);
}

// A field read from a record may fill all 16 bytes without a terminator.
std::string nameOf(const char (&field)[Mesh::kNameBytes]) {
  const void* zero = std::memchr(field, 0, sizeof field);
  return std::string(field, zero ? static_cast<const char*>(zero) - field : sizeof field);
}

bool fitsInt32(std::int64_t value) { return value >= 0 && value <= std::numeric_limits<std::int32_t>::max(); }

}  // namespace

std::uint64_t Mesh::nextSerial() {
  // Counting starts at 1, and the atomic keeps the numbers distinct when several threads make
  // meshes.
  static std::atomic<std::uint64_t> made{0};
  return ++made;
}

ResultCode Mesh::setSlotName(const char* name, int slot) {
  // The negative slot is tested first, so it gives kResultOk even with a null name.
  if (slot < 0) return kResultOk;
  if (!name) return kResultPointer;
  if (slot >= kSlotCount) return kResultFail;
  char wanted[kNameBytes];
  copyName(wanted, name);
  // The zero padding lets memcmp compare whole fields. A name that differs from the one set before
  // only after its 15th character is cut to the same field and keeps the texture.
  if (std::memcmp(wanted, slotNames_[slot], kNameBytes) != 0) slotTextures_[slot] = nullptr;
  std::memcpy(slotNames_[slot], wanted, kNameBytes);
  return kResultOk;
}

ResultCode Mesh::setSlotTexture(Texture* texture, int slot) {
  if (slot < 0) return kResultOk;
  if (!texture) return kResultPointer;
  if (slot >= kSlotCount) return kResultFail;
  slotTextures_[slot] = texture;
  return kResultOk;
}

Texture* Mesh::slotTexture(int slot) const { return slot >= 0 && slot < kSlotCount ? slotTextures_[slot] : nullptr; }

std::string Mesh::slotName(int slot) const {
  return slot >= 0 && slot < kSlotCount ? nameOf(slotNames_[slot]) : std::string();
}

void Mesh::clearSlotTexture(int slot) {
  if (slot >= 0 && slot < kSlotCount) slotTextures_[slot] = nullptr;
}

std::string Mesh::meshName() const { return nameOf(name_); }

ResultCode Mesh::setMeshName(const char* name) {
  if (!name) return kResultPointer;
  copyName(name_, name);
  return kResultOk;
}

ResultCode Mesh::setPrimitives(PrimitiveKind newKind, std::int32_t count) {
  if (!isKnownPrimitiveKind(static_cast<std::int32_t>(newKind))) return kResultInvalidArg;
  const std::int64_t indexCount = indicesForPrimitives(newKind, count);
  // cornerNormals is the longer array, so this one check covers both; a negative index count is
  // refused too.
  if (!fitsInt32(indexCount * 3)) return kResultInvalidArg;
  ResultCode result = indices.setCount(static_cast<std::int32_t>(indexCount));
  if (succeeded(result)) result = cornerNormals.setCount(static_cast<std::int32_t>(indexCount * 3));
  if (failed(result)) return result;
  kind = newKind;
  return kResultOk;
}

ResultCode Mesh::allocateVertices(std::int32_t vertexCount, bool withNormals, bool withTexCoords, bool withColours,
                                  bool withTexCoords2) {
  // A negative count is taken as 0. The product is formed in 64 bits: 715,827,882 vertices give
  // 2,147,483,646 floats and pass, one more is refused.
  const std::int64_t count = std::max<std::int32_t>(vertexCount, 0);
  if (!fitsInt32(count * 3)) return kResultInvalidArg;
  const auto threeEach = static_cast<std::int32_t>(count * 3);
  const auto twoEach = static_cast<std::int32_t>(count * 2);
  // The flags start afresh: an array not asked for keeps its old contents but is no longer named.
  flags = meshflags::kPositions;
  ResultCode result = positions.setCount(threeEach);
  auto add = [&](bool wanted, FloatArray& array, std::int32_t floats, std::uint32_t flag) {
    // After the first failure the later arrays are neither sized nor flagged.
    if (!wanted || failed(result)) return;
    result = array.setCount(floats);
    flags |= flag;
  };
  add(withNormals, normals, threeEach, meshflags::kNormals);
  add(withTexCoords, texCoords, twoEach, meshflags::kTexCoords);
  add(withTexCoords2, texCoords2, twoEach, meshflags::kTexCoords2);
  add(withColours, colours, threeEach, meshflags::kColours);
  return result;
}

ResultCode Mesh::setVertex(std::int32_t i, float s, float t, float x, float y, float z) {
  // Both arrays must reach vertex i, so a mesh without texture coordinates is refused. Vertex 3
  // needs 12 position floats and 8 texture floats.
  if (i < 0 || std::int64_t{i} * 3 + 3 > positions.size() || std::int64_t{i} * 2 + 2 > texCoords.size())
    return kResultInvalidArg;
  texCoords[2 * i] = s;
  texCoords[2 * i + 1] = t;
  positions[3 * i] = x;
  positions[3 * i + 1] = y;
  positions[3 * i + 2] = z;
  return kResultOk;
}

ResultCode Mesh::setQuadIndices(std::int32_t q, std::uint32_t i0, std::uint32_t i1, std::uint32_t i2,
                                std::uint32_t i3) {
  // Quad 2 fills entries 8 to 11, so the list must hold at least 12.
  if (q < 0 || std::int64_t{q} * 4 + 4 > indices.size()) return kResultInvalidArg;
  indices[4 * q] = i0;
  indices[4 * q + 1] = i1;
  indices[4 * q + 2] = i2;
  indices[4 * q + 3] = i3;
  return kResultOk;
}

std::int32_t Mesh::drawableVertexCount() const {
  // The shortest flagged array decides: 12 position floats and 6 texture floats give min(4, 3) = 3
  // vertices. texCoords2 sets no limit, as it is never drawn.
  std::int32_t count = std::numeric_limits<std::int32_t>::max();
  auto limit = [&](std::uint32_t flag, const FloatArray& array, std::int32_t floatsPerVertex) {
    if (flags & flag) count = std::min(count, array.size() / floatsPerVertex);
  };
  limit(meshflags::kPositions, positions, 3);
  limit(meshflags::kTexCoords, texCoords, 2);
  limit(meshflags::kNormals, normals, 3);
  limit(meshflags::kColours, colours, 3);
  return count;
}

bool Mesh::isDrawable() const {
  if (!isKnownPrimitiveKind(static_cast<std::int32_t>(kind))) return false;
  const std::int64_t vertices = drawableVertexCount();
  const std::uint32_t* index = indices.data();
  for (std::int32_t i = 0; i < indices.size(); ++i)
    if (index[i] >= vertices) return false;
  return true;
}

ResultCode Mesh::serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                           std::size_t* sizeCounter, bool measureOnly) {
  FieldStream stream(direction, buffer, length, measureOnly);
  if (!buffer && !measureOnly) return kResultPointer;
  std::uint32_t storedKind = static_cast<std::uint32_t>(kind);
  if (!stream.u32(storedKind)) return kResultFail;
  if (stream.isReading()) {
    if (!isKnownPrimitiveKind(storedKind)) return kResultFail;
    kind = static_cast<PrimitiveKind>(storedKind);
    // The names about to be read may differ from the old ones, so the textures that went with
    // those are let go.
    slotTextures_[0] = slotTextures_[1] = nullptr;
  }
  // The results of these calls are not looked at singly; isFailed below answers for the whole run.
  // With the kind they make 4 + 4 + 48 + 36 + 4 = 96 bytes, which is kRecordHeaderBytes.
  stream.u32(flags);
  stream.bytes(slotNames_[0], kNameBytes);
  stream.bytes(slotNames_[1], kNameBytes);
  stream.bytes(name_, kNameBytes);
  for (Vec3* v : {&boundsMin, &boundsMax, &refPoint}) {
    stream.f32(v->x);
    stream.f32(v->y);
    stream.f32(v->z);
  }
  stream.f32(refValue);
  if (stream.isFailed()) return kResultFail;
  // An array has its block whatever the flags say, so the order of blocks does not depend on them.
  for (FloatArray* array : {&positions, &normals, &texCoords, &texCoords2, &colours}) {
    const ResultCode result = stream.nested(*array);
    if (failed(result)) return result;
  }
  ResultCode result = stream.nested(indices);
  if (succeeded(result)) result = stream.nested(cornerNormals);
  if (failed(result)) return result;
  // Added to, not set, so that one counter can sum several records; a failure leaves it alone.
  if (sizeCounter) *sizeCounter += stream.position();
  return kResultOk;
}
