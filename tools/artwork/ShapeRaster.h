// Anti-aliased filling of shapes into coverage maps, by FreeType's rasteriser
// (exact area coverage of the merged outline, non-zero winding).
#pragma once
#include "ArtImage.h"
#include "render/Shape.h"

// Fills `shape`, given in the map's pixel units with y = 0 at the map's bottom
// edge and y pointing up, into `target`; overlapping coverage keeps the larger value.
void fillShape(Coverage& target, const Shape& shape);
