/*
 * Turns a built ArtMesh into a newly allocated Mesh by copying its arrays one for one and deriving
 * the rest: a normal for each index, and a centre and radius from the bounds. A failed allocation
 * ends in null, and the partly filled mesh is then freed with its unique_ptr.
 */
#include "render/MeshRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool fill(FloatArray& array, const std::vector<float>& values) {
  if (failed(array.setCount(std::int32_t(values.size())))) return false;
  std::copy(values.begin(), values.end(), array.data());
  return true;
}

}  // namespace

std::unique_ptr<Mesh> meshRecordOf(const ArtMesh& art) {
  auto mesh = std::make_unique<Mesh>();
  mesh->kind = PrimitiveKind::Triangles;
  mesh->flags = meshflags::kPositions | meshflags::kNormals | meshflags::kTexCoords | meshflags::kTexCoords2;
  std::vector<float> cornerNormals;
  // The result holds three floats for each index, in index order: indices 2, 0 append
  // normals[6..8], then normals[0..2].
  for (std::uint32_t index : art.indices)
    for (int k = 0; k < 3; ++k) cornerNormals.push_back(art.normals[3 * index + k]);
  if (failed(mesh->setMeshName(art.name.c_str())) || !fill(mesh->positions, art.positions) ||
      !fill(mesh->normals, art.normals) || !fill(mesh->texCoords, art.texCoords) ||
      !fill(mesh->texCoords2, art.texCoords) || !fill(mesh->cornerNormals, cornerNormals) ||
      failed(mesh->indices.setCount(std::int32_t(art.indices.size()))))
    return nullptr;
  std::copy(art.indices.begin(), art.indices.end(), mesh->indices.data());
  const auto lo = art.boundsMin(), hi = art.boundsMax();
  mesh->boundsMin.set(lo[0], lo[1], lo[2]);
  mesh->boundsMax.set(hi[0], hi[1], hi[2]);
  mesh->refPoint.set((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2);
  // Half the diagonal of the bounding box: one of 6 by 8 by 0 gives 5.
  mesh->refValue = 0.5f * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                    (hi[2] - lo[2]) * (hi[2] - lo[2]));
  return mesh;
}

