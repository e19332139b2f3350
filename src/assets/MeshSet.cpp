/*
 * Moves an ordered list of owned meshes to and from one binary record. Writing and measuring share
 * a single path through serialize, while a real read branches off to rebuild the list. Both run a
 * FieldStream over the header and then nest each mesh in order, stopping at the first failure.
 */
#include "assets/MeshSet.h"

#include <new>

#include "assets/FieldStream.h"

namespace {
// The smallest mesh record: its header and seven empty array blocks.
constexpr std::size_t kSmallestMeshRecord = Mesh::kRecordHeaderBytes + 7 * ByteArray::kBlockHeaderBytes;
}  // namespace

MeshSet::~MeshSet() = default;

Mesh* MeshSet::mesh(std::int32_t index) const {
  return index >= 0 && index < count() ? meshes_[static_cast<std::size_t>(index)].get() : nullptr;
}

ResultCode MeshSet::append(std::unique_ptr<Mesh> mesh) {
  if (!mesh) return kResultPointer;
  try {
    // If growing the vector throws, the set keeps its old meshes and the new one is destroyed with
    // the parameter.
    meshes_.push_back(std::move(mesh));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  return kResultOk;
}

void MeshSet::clear() { meshes_.clear(); }

ResultCode MeshSet::serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                              std::size_t* sizeCounter, bool measureOnly) {
  // A Read that only measures stays on the path below and counts the meshes already held.
  if (direction == SerializeDirection::Read && !measureOnly) return read(buffer, length, sizeCounter);
  if (!buffer && !measureOnly) return kResultPointer;
  FieldStream stream(direction, buffer, length, measureOnly);
  std::uint8_t magic = kRecordMagic, version = kRecordVersion;
  std::uint32_t meshCount = static_cast<std::uint32_t>(meshes_.size());
  stream.u8(magic);
  stream.u8(version);
  stream.u32(meshCount);
  for (std::size_t i = 0; i < meshes_.size() && !stream.isFailed(); ++i) {
    const ResultCode result = stream.nested(*meshes_[i]);
    if (failed(result)) return result;
  }
  if (stream.isFailed()) return kResultFail;
  // Added to the counter, not assigned, so a caller can total several objects; failures return
  // before this.
  if (sizeCounter) *sizeCounter += stream.position();
  return kResultOk;
}

ResultCode MeshSet::read(std::uint8_t* buffer, std::size_t length, std::size_t* sizeCounter) {
  FieldStream stream(SerializeDirection::Read, buffer, length, false);
  std::uint8_t magic = 0, version = 0;
  std::uint32_t meshCount = 0;
  // Versions compare as signed bytes: 1 passes, 2 is refused, and 0xFF counts as −1 and passes.
  if (!stream.u8(magic) || !stream.u8(version) || magic != kRecordMagic ||
      static_cast<std::int8_t>(version) > static_cast<std::int8_t>(kRecordVersion))
    return kResultFail;
  // Dividing the bytes left avoids the overflow that multiplying a damaged count could cause.
  if (!stream.u32(meshCount) || meshCount > stream.remaining() / kSmallestMeshRecord) return kResultFail;

  clear();
  for (std::uint32_t i = 0; i < meshCount; ++i) {
    std::unique_ptr<Mesh> mesh(new (std::nothrow) Mesh());
    if (!mesh) return kResultOutOfMemory;
    // The mesh joins the set only once fully read; until then the local pointer owns it and frees
    // it on failure.
    const ResultCode result = stream.nested(*mesh);
    if (failed(result)) return result;
    const ResultCode appended = append(std::move(mesh));
    if (failed(appended)) return appended;
  }
  if (sizeCounter) *sizeCounter += stream.position();
  return kResultOk;
}
