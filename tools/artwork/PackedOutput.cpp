/*
 * Converts the artwork's textures and meshes into the library's record objects, packs each object
 * into a container in memory and writes it to its own file. One success flag runs through the
 * whole job: after the first failure no further file is written, the icon included. Files written
 * before that stay on disk.
 */
#include "PackedOutput.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Icon.h"
#include "assets/Mesh.h"
#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "assets/Texture.h"

namespace {

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file) std::fclose(file);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

// The container is complete in memory before the file is opened, so a packing failure leaves an
// existing file untouched.
bool writePacked(Serializable& object, const std::string& path) {
  std::vector<std::uint8_t> container;
  if (failed(packObject(object, true, container))) {
    std::fprintf(stderr, "cannot pack %s\n", path.c_str());
    return false;
  }
  return writeFile(path, container);
}

bool toTexture(const ArtTexture& art, Texture& texture) {
  const ArtImage& image = art.image;
  if (failed(texture.allocatePixels(image.width, image.height, image.channels))) return false;
  // Texture records keep the bottom row first.
  const std::size_t rowBytes = std::size_t(image.width) * image.channels;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(texture.pixels() + y * rowBytes, image.at(0, image.height - 1 - y), rowBytes);
  // An empty stored name is not an error; the texture then simply gets no name from here.
  return art.storedName.empty() || succeeded(texture.setName(art.storedName.c_str()));
}

bool fill(FloatArray& array, const std::vector<float>& values) {
  // The count has to be set first, because the copy writes straight into the array's storage.
  if (failed(array.setCount(std::int32_t(values.size())))) return false;
  std::copy(values.begin(), values.end(), array.data());
  return true;
}

// A mesh record: triangles with positions, normals and both texture
// coordinate arrays (the planar coordinates, twice), no colours; the corner
// normals repeat each index's vertex normal; refPoint is the bounds' centre
// and refValue the radius of the sphere around it.
std::unique_ptr<Mesh> toMesh(const ArtMesh& art) {
  auto mesh = std::make_unique<Mesh>();
  mesh->kind = PrimitiveKind::Triangles;
  mesh->flags = meshflags::kPositions | meshflags::kNormals | meshflags::kTexCoords | meshflags::kTexCoords2;
  std::vector<float> cornerNormals;
  // Each index adds three floats, so index 5 copies normals 15, 16 and 17, and a triangle yields
  // nine values.
  for (std::uint32_t index : art.indices)
    for (int k = 0; k < 3; ++k) cornerNormals.push_back(art.normals[3 * index + k]);
  // The first step that fails ends the chain, and the caller gets a null pointer instead of a
  // partly filled mesh.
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
  // Half the diagonal of the bounds: a box of 2 x 4 x 4 has a diagonal of 6 and so a radius of 3.
  mesh->refValue = 0.5f * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                    (hi[2] - lo[2]) * (hi[2] - lo[2]));
  return mesh;
}

}  // namespace

bool writePackedArtwork(const Artwork& art, const std::string& resourcesFolder) {
  std::error_code error;
  // The error code keeps this call from throwing on a file system error; if the folder is absent
  // afterwards, opening the files in it fails and is reported there.
  std::filesystem::create_directories(resourcesFolder + "/packed", error);
  bool ok = true;
  for (const ArtTexture& t : art.textures) {
    Texture texture;
    ok = ok && toTexture(t, texture) && writePacked(texture, resourcesFolder + "/packed/" + t.resource + ".pack");
  }
  for (const ArtMeshSet& s : art.meshSets) {
    MeshSet set;
    for (const ArtMesh& m : s.meshes) {
      std::unique_ptr<Mesh> mesh = toMesh(m);
      // The set takes over the mesh. Order matters here, as meshes are appended in the order of
      // the artwork's list.
      ok = ok && mesh && succeeded(set.append(std::move(mesh)));
    }
    ok = ok && writePacked(set, resourcesFolder + "/packed/" + s.resource + ".pack");
  }
  std::vector<ArtImage> icons;
  // Sizes from 256 pixels up are stored as PNG by encodeIcon, the other three as bitmaps.
  for (int size : {256, 48, 32, 16}) icons.push_back(drawIconImage(size));
  return ok && writeFile(resourcesFolder + "/glyphrain.ico", encodeIcon(icons));
}
