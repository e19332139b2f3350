/*
 * Appends vertices to flat float arrays, three values each, and measures the box around them.
 */
#include "render/ArtMesh.h"

#include <algorithm>
#include <cmath>

std::uint32_t ArtMesh::addVertex(const std::array<double, 3>& position, const std::array<double, 3>& normal) {
  const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
  for (int k = 0; k < 3; ++k) {
    positions.push_back(float(position[k]));
    normals.push_back(float(normal[k] / length));
  }
  // The new vertex's index, 0 for the first, ready for use in indices.
  return std::uint32_t(vertexCount() - 1);
}

std::array<float, 3> ArtMesh::boundsMin() const {
  std::array<float, 3> b{0, 0, 0};
  // The first vertex seeds the box; starting from 0 would be wrong for a mesh lying wholly at
  // positive x.
  for (std::size_t i = 0; i < positions.size(); ++i)
    b[i % 3] = i < 3 ? positions[i] : std::min(b[i % 3], positions[i]);
  return b;
}

std::array<float, 3> ArtMesh::boundsMax() const {
  std::array<float, 3> b{0, 0, 0};
  for (std::size_t i = 0; i < positions.size(); ++i)
    b[i % 3] = i < 3 ? positions[i] : std::max(b[i % 3], positions[i]);
  return b;
}
