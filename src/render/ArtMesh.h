// A solid glyph as the tool builds it: independent triangles with one normal
// per vertex, before it becomes a mesh record.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ArtMesh {
  std::string name;                  // at most 15 characters
  std::vector<float> positions;      // x, y, z per vertex
  std::vector<float> normals;        // unit x, y, z per vertex
  std::vector<float> texCoords;      // s, t per vertex (planar, over the front)
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

  std::size_t vertexCount() const { return positions.size() / 3; }
  std::uint32_t addVertex(const std::array<double, 3>& position, const std::array<double, 3>& normal);
  std::array<float, 3> boundsMin() const;
  std::array<float, 3> boundsMax() const;
};
