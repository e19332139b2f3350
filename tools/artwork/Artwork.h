// The whole built-in artwork as the tool draws it: nine textures and four
// solid glyph mesh sets, each with the resource name it is stored under.
#pragma once
#include <string>
#include <vector>

#include "ArtImage.h"
#include "render/ArtMesh.h"

struct ArtTexture {
  std::string resource;    // file stem under src/resources/packed/ = resource name
  std::string storedName;  // the name inside the texture record ("" for none)
  ArtImage image;          // rows top first
};

struct ArtMeshSet {
  std::string resource;
  std::vector<ArtMesh> meshes;
};

struct Artwork {
  std::vector<ArtTexture> textures;
  std::vector<ArtMeshSet> meshSets;
};

Artwork drawArtwork();
