// A still of the rain as the saver draws it, for judging the artwork at full
// screen before (and beside) the real saver: the same projection, camera,
// glyph sizes, blending and drawing order, with streams placed by a fixed seed.
#pragma once
#include "ArtImage.h"
#include "Artwork.h"

struct SceneChoice {
  int glyphTexture = 0;  // index into Artwork::textures
  int meshSet = 0;       // index into Artwork::meshSets
  int codeCount = 96;    // cells the flat glyphs draw from (5 for the invaders)
  bool mirrored = true;  // solid glyphs sphere-mapped, else flat silhouettes
  bool withOverlays = false;  // logo, a message line and the corner texts
};

ArtImage previewScene(const Artwork& art, const SceneChoice& choice, int width, int height);
