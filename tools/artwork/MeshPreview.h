// Renders solid glyph meshes the way the saver shows them in its mirrored
// mode (sphere-mapped reflection map, modulated by the glyph colour, no
// lighting), in an offscreen OpenGL context, for the contact sheets.
#pragma once
#include <vector>

#include "ArtImage.h"
#include "render/ArtMesh.h"

// A grid of `columns` views, each `cellPixels` square, every mesh turned a
// little so that its walls show. RGB, rows top first.
ArtImage previewMeshes(const std::vector<ArtMesh>& meshes, const ArtImage& reflectionMap, int columns,
                       int cellPixels, bool mirrored);
