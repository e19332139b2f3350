// A built solid (ArtMesh) as the mesh record the saver draws and the artwork
// tool stores: the same bytes whether made at start or read from a resource.
#pragma once
#include <memory>

#include "assets/Mesh.h"
#include "render/ArtMesh.h"

// Triangles with positions, normals and both texture coordinate arrays (the
// planar coordinates, twice), no colours; the corner normals repeat each
// index's vertex normal; refPoint is the bounds' centre and refValue the
// radius of the sphere around it. Null when an array cannot be allocated.
std::unique_ptr<Mesh> meshRecordOf(const ArtMesh& art);
