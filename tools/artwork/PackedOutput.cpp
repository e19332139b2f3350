/*
 * Turns drawn pictures and meshes into library records, packs each record into a memory buffer and
 * writes that buffer out as one file. A single success flag runs through the textures, then the
 * mesh sets, then the icon. The first failure therefore keeps later files from being written,
 * while files already written stay on disk.
 */
#include "PackedOutput.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Icon.h"
#include "assets/Mesh.h"
#include "render/MeshRecord.h"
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
  // Record row y takes image row height - 1 - y: for a picture 64 rows high, record row 0 is
  // filled from image row 63.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(texture.pixels() + y * rowBytes, image.at(0, image.height - 1 - y), rowBytes);
  return art.storedName.empty() || succeeded(texture.setName(art.storedName.c_str()));
}

}  // namespace

bool writePackedArtwork(const Artwork& art, const std::string& resourcesFolder) {
  // With an error code, a folder that cannot be created raises no filesystem exception here; it
  // shows up when a file in it fails to open.
  std::error_code error;
  std::filesystem::create_directories(resourcesFolder + "/packed", error);
  bool ok = true;
  for (const ArtTexture& t : art.textures) {
    Texture texture;
    ok = ok && toTexture(t, texture) && writePacked(texture, resourcesFolder + "/packed/" + t.resource + ".pack");
  }
  for (const ArtMeshSet& s : art.meshSets) {
    MeshSet set;
    for (const ArtMesh& m : s.meshes) {
      std::unique_ptr<Mesh> mesh = meshRecordOf(m);
      // A null record counts as failure, and once ok is false the append is skipped.
      ok = ok && mesh && succeeded(set.append(std::move(mesh)));
    }
    ok = ok && writePacked(set, resourcesFolder + "/packed/" + s.resource + ".pack");
  }
  std::vector<ArtImage> icons;
  for (int size : {256, 48, 32, 16}) icons.push_back(drawIconImage(size));
  return ok && writeFile(resourcesFolder + "/glyphrain.ico", encodeIcon(icons));
}
