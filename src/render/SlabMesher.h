// Turns a filled shape into a solid slab: the shape as front and back faces,
// joined by walls along its outline, with a narrow 45-degree chamfer between
// faces and walls that catches the reflection map at the edges. Faces are
// flat; along the walls and chamfers the normals are shared across gentle
// bends of an outline (curves stay smooth under a sphere map) and split at
// sharper corners (corners stay crisp). The triangles come faces first, then
// chamfers, then walls: the order in which the solid pass lets the first one
// drawn at a pixel keep it (effect/SolidDepthLayers.h).
#pragma once
#include <string>

#include "render/ArtMesh.h"
#include "render/Shape.h"

// The width and depth of the edge chamfer, mesh units.
inline constexpr double kSlabChamfer = 0.3;

struct SlabOptions {
  double height = 9.0;      // scale: one shape unit becomes this many mesh units
  double frontZ = 2.5;      // the face towards the viewer (+z)
  double backZ = -2.5;
  double creaseDegrees = 35.0;  // bends sharper than this keep separate normals
  double chamfer = kSlabChamfer;
  double tolerance = 0.05;  // outline points nearer than this to a straight line are dropped
};

// The slab of `shape`, centred on the origin in x and y. Empty when the shape
// is empty. Where the outline is too thin or too sharp for the chamfer (its
// inset would fold over), a narrower one is tried, and none at last.
ArtMesh extrudeSlab(const Shape& shape, const std::string& name, const SlabOptions& options);

// The slab of the same shape for glyphs seen so small that one mesh unit
// covers fewer than kFarSlabPixelsPerUnit pixels: there the chamfer would be
// narrower than half a pixel, so the far slab has none (its walls meet the
// faces), and its outline keeps to within the chamfer's width of the shape's,
// which is again half a pixel. About a third of the triangles a glyph shows.
inline constexpr double kFarSlabPixelsPerUnit = 0.5 / kSlabChamfer;
SlabOptions farSlabOptions(const SlabOptions& full);
