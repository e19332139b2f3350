// The ordered meshes of one packed mesh resource; it owns them.
// Its record: u8 magic 0x23, u8 version 1, u32 mesh count N, N mesh records.
// Reading replaces the set's meshes. A wrong magic, a version above 1 or a
// count that the payload could not hold gives kResultFail with the set
// unchanged; a damaged mesh record gives kResultFail with the meshes before
// it kept and the damaged one dropped.
#pragma once
#include <memory>
#include <vector>

#include "assets/Mesh.h"

class MeshSet : public Serializable {
 public:
  static constexpr std::uint8_t kRecordMagic = 0x23;
  static constexpr std::uint8_t kRecordVersion = 1;
  static constexpr std::size_t kRecordHeaderBytes = 6;

  MeshSet() = default;
  ~MeshSet() override;
  MeshSet(const MeshSet&) = delete;
  MeshSet& operator=(const MeshSet&) = delete;

  std::int32_t count() const { return static_cast<std::int32_t>(meshes_.size()); }
  // The mesh at `index`, or null outside 0 .. count − 1.
  Mesh* mesh(std::int32_t index) const;
  // Takes ownership of `mesh` and puts it last.
  [[nodiscard]] ResultCode append(std::unique_ptr<Mesh> mesh);
  // Destroys every mesh.
  void clear();

  [[nodiscard]] ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                     std::size_t* sizeCounter, bool measureOnly) override;

 private:
  ResultCode read(std::uint8_t* buffer, std::size_t length, std::size_t* sizeCounter);

  std::vector<std::unique_ptr<Mesh>> meshes_;
};
