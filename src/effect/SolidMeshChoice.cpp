/*
 * Decides per glyph between two mesh sets by comparing the eye depth of its nearest point with one
 * threshold that the constructor works out.
 */
#include "effect/SolidMeshChoice.h"

#include <algorithm>
#include <cmath>

#include "render/SlabMesher.h"

SolidMeshChoice::SolidMeshChoice(const MeshSet& full, const MeshSet& farSet, const std::optional<ViewFrustum>& frustum,
                                 float pixelsPerUnit)
    : full_(full), far_(farSet), frustum_(frustum) {
  // If a condition fails, farDepth_ stays infinite and drawsFar answers false. The equal counts
  // let one number index both sets.
  if (frustum_ && farSet.count() == full.count() && farSet.count() > 0 && pixelsPerUnit > 0.0f)
    // A field unit grows by at most `stretch` on its way to the eye.
    farDepth_ = pixelsPerUnit * frustum_->stretch / static_cast<float>(kFarSlabPixelsPerUnit);
}

bool SolidMeshChoice::drawsFar(const Vec3& position, float radius) const {
  if (!frustum_ || !std::isfinite(farDepth_)) return false;
  // The radius is stretched too, since the glyph's near side may come that much closer than its
  // centre.
  return frustum_->depthOf(position) - radius * frustum_->stretch > farDepth_;
}

const Mesh* SolidMeshChoice::meshFor(int number, const Vec3& position) const {
  const Mesh* mesh = full_.mesh(number);
  if (!mesh || !drawsFar(position, boundingRadius(*mesh))) return mesh;
  return far_.mesh(number);
}

float boundingRadius(const Mesh& mesh) {
  if (!(mesh.flags & meshflags::kPositions)) return 0.0f;
  const std::int32_t count = mesh.drawableVertexCount();  // within the positions
  const float* positions = mesh.positions.data();
  // Summed in double, where the square of a large float cannot overflow.
  double largestSquared = 0.0;
  for (std::int32_t i = 0; i < count; ++i) {
    const float* p = positions + 3 * static_cast<std::size_t>(i);
    largestSquared = std::max(largestSquared, double{p[0]} * p[0] + double{p[1]} * p[1] + double{p[2]} * p[2]);
  }
  return static_cast<float>(std::sqrt(largestSquared));
}
