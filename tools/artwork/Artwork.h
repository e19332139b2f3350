// The whole built-in artwork as the tool draws it: nine textures and four
// solid glyph mesh sets, each with the resource name it is stored under.
#pragma once
#include <string>
#include <vector>

#include "ArtImage.h"
#include "render/ArtMesh.h"
#include "render/Shape.h"
#include "render/SlabMesher.h"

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

// The outlines of one glyph pair's solids and how they are extruded: the
// full slabs are stored as STEM_meshes, the far ones (farSlabOptions) as
// STEM_far_meshes, each mesh named PREFIX and its number.
struct SolidSet {
  std::string stem;
  std::vector<Shape> glyphs;
  std::string prefix;
  SlabOptions options;
};

// The four solid sets, in the order of the glyph pairs (the contact sheets
// find them by that number).
std::vector<SolidSet> solidSets();

Artwork drawArtwork();
