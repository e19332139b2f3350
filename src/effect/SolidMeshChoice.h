// Which of a solid glyph's two meshes is drawn. A glyph pair's solids come
// twice (render/SlabMesher.h): full, and far, the same outlines without the
// edge chamfer, with about a third of the triangles a glyph shows. A glyph draws
// its far mesh where even its nearest point is so deep that one mesh unit
// covers fewer than kFarSlabPixelsPerUnit pixels: there the chamfer would be
// narrower than half a pixel and the eye cannot tell the two apart. Both ways
// of drawing the solid pass ask the same choice, so they draw the same
// triangles.
#pragma once
#include <limits>
#include <optional>

#include "assets/MeshSet.h"
#include "effect/FieldView.h"

class SolidMeshChoice {
 public:
  // Every glyph draws its mesh of `full`: a set without far meshes.
  SolidMeshChoice(const MeshSet& full) : full_(full), far_(full) {}  // NOLINT: a set is a choice of one
  // `far` holds one mesh for each of `full`'s, or none (then it is never
  // drawn); `pixelsPerUnit` is the larger of the view's pixels per field unit
  // across and up at eye depth 1, and `frustum` the view the depths are
  // measured in. Without a frustum every glyph draws its full mesh.
  SolidMeshChoice(const MeshSet& full, const MeshSet& farSet, const std::optional<ViewFrustum>& frustum,
                  float pixelsPerUnit);

  const MeshSet& fullMeshes() const { return full_; }
  const MeshSet& farMeshes() const { return far_; }
  // True when a glyph centred at `position` whose full mesh reaches `radius`
  // from its centre draws its far mesh.
  bool drawsFar(const Vec3& position, float radius) const;
  // The mesh that glyph draws, `number` being its mesh in either set.
  const Mesh* meshFor(int number, const Vec3& position) const;

 private:
  const MeshSet& full_;
  const MeshSet& far_;
  std::optional<ViewFrustum> frustum_;
  // A glyph whose nearest point lies deeper than this draws its far mesh.
  float farDepth_ = std::numeric_limits<float>::infinity();
};

// How far the farthest of the mesh's drawn vertices lies from its origin.
float boundingRadius(const Mesh& mesh);
