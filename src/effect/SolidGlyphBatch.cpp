#include "effect/SolidGlyphBatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/MeshTriangles.h"
#include "effect/GlyphQuads.h"
#include "effect/SolidMeshChoice.h"

namespace {
constexpr std::uint32_t kNotAdded = std::numeric_limits<std::uint32_t>::max();

// A triangle whose face turns from the eye by less than this cosine (about
// half a degree past edge-on) is kept: culling decides on the rounded corners
// of the screen, and such a triangle covers next to nothing either way.
constexpr float kEdgeOnCosine = 0.01f;
}  // namespace

bool SolidGlyphBatch::build(const GlyphList& glyphs, const GlyphTapes& tapes, const SolidMeshChoice& meshes,
                            bool withRotation, const std::optional<FieldEye>& eye,
                            const std::optional<ViewFrustum>& frustum, GlyphSelection selection) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  spans_.clear();
  spanCones_.clear();
  bool batchable = true;
  glyphs.forEachRecord([&](const GlyphRecord& glyph) {
    if (!batchable || !glyph.solid || !isShownGlyph(glyph) || !isSelectedGlyph(glyph, selection)) return;
    // Chosen at draw time: a glyph changes shape as soon as its tape place moves.
    const int number = tapes.solidMeshOf(glyph);
    const MeshShape* shape = shapeOf(meshes.fullMeshes(), number, shapes_);
    if (shape && meshes.drawsFar(glyph.position, shape->radius)) shape = shapeOf(meshes.farMeshes(), number, farShapes_);
    if (shape && shape->use == MeshUse::NotBatchable) {
      batchable = false;
      return;
    }
    // An angle of 0 turns nothing; most glyphs never spin, so skip the cosine.
    const bool turned = withRotation && glyph.angle != 0.0f;
    const Turn turn{turned ? std::cos(glyph.angle) : 1.0f, turned ? std::sin(glyph.angle) : 0.0f};
    // A mesh with colours of its own is drawn opaque, whatever the glyph's brightness.
    const bool meshMayChangeFrame = shape && ((shape->flags & meshflags::kColours) || mayChangeFrame(glyph.brightness));
    if (shape && shape->use == MeshUse::Batched && meshMayChangeFrame &&
        (!frustum || frustum->mayShow(glyph.position, shape->radius)))
      addMesh(*shape, glyph, turn, eye);
    if (glyph.spark && mayChangeFrame(glyph.brightness * kSparkShare) &&
        (!frustum || frustum->mayShow(glyph.position, kSparkHalfSize * kSquareDiagonal)))
      addSpark(glyph, turn, eye);
  });
  return batchable;
}

const SolidGlyphBatch::MeshShape* SolidGlyphBatch::shapeOf(const MeshSet& meshes, int number,
                                                            std::vector<MeshShape>& shapes) {
  const Mesh* mesh = meshes.mesh(number);
  if (!mesh) return nullptr;
  if (shapes.size() < static_cast<std::size_t>(meshes.count())) shapes.resize(meshes.count());
  MeshShape& shape = shapes[number];
  if (!shape.derivedFrom(*mesh)) shape.derive(*mesh);
  return &shape;
}

SolidGlyphBatch::MeshArrays SolidGlyphBatch::MeshArrays::of(const Mesh& mesh) {
  return {{mesh.positions.data(), mesh.normals.data(), mesh.colours.data(), mesh.indices.data()},
          {mesh.positions.size(), mesh.normals.size(), mesh.colours.size(), mesh.indices.size()}};
}

bool SolidGlyphBatch::MeshArrays::operator==(const MeshArrays& other) const {
  return std::equal(places, places + 4, other.places) && std::equal(sizes, sizes + 4, other.sizes);
}

bool SolidGlyphBatch::MeshShape::derivedFrom(const Mesh& other) const {
  return mesh == &other && serial == other.serial() && kind == other.kind && flags == other.flags &&
         arrays == MeshArrays::of(other);
}

void SolidGlyphBatch::MeshShape::derive(const Mesh& from) {
  mesh = &from;
  serial = from.serial();
  arrays = MeshArrays::of(from);
  kind = from.kind;
  flags = from.flags;
  corners.clear();
  planes.clear();
  vertexCount = 0;
  radius = boundingRadius(from);

  if (!from.isDrawable() || !(from.flags & meshflags::kPositions) || from.indices.size() == 0) {
    use = MeshUse::NothingToDraw;
    return;
  }
  if (!isFilledPrimitiveKind(from.kind) || !(from.flags & meshflags::kNormals)) {
    use = MeshUse::NotBatchable;
    return;
  }
  use = MeshUse::Batched;
  vertexCount = from.drawableVertexCount();
  const float* positions = from.positions.data();
  forEachTriangle(from.kind, from.indices.data(), from.indices.size(), [&](std::uint32_t a, std::uint32_t b,
                                                                           std::uint32_t c) {
    corners.insert(corners.end(), {a, b, c});
    const float* pa = positions + 3 * static_cast<std::size_t>(a);
    const float* pb = positions + 3 * static_cast<std::size_t>(b);
    const float* pc = positions + 3 * static_cast<std::size_t>(c);
    const double ab[3] = {double{pb[0]} - pa[0], double{pb[1]} - pa[1], double{pb[2]} - pa[2]};
    const double ac[3] = {double{pc[0]} - pa[0], double{pc[1]} - pa[1], double{pc[2]} - pa[2]};
    double n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A triangle of no area faces nowhere and is always kept (it draws nothing).
    for (double& component : n) component = length > 0.0 && std::isfinite(length) ? component / length : 0.0;
    planes.push_back({static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                      static_cast<float>(n[0] * pa[0] + n[1] * pa[1] + n[2] * pa[2])});
  });
}

void SolidGlyphBatch::addMesh(const MeshShape& shape, const GlyphRecord& glyph, Turn turn,
                              const std::optional<FieldEye>& eye) {
  const Mesh& mesh = *shape.mesh;
  // With a colour array OpenGL takes each vertex's colour from it, opaque, in
  // place of the glyph's.
  const float* ownColours = (mesh.flags & meshflags::kColours) ? mesh.colours.data() : nullptr;
  startRun(ownColours ? SolidBatchState::ColouredGlyphMeshes : SolidBatchState::GlyphMeshes);
  const float c = turn.cosAngle;
  const float s = turn.sinAngle;
  const Vec3& at = glyph.position;

  // First the mesh vertex numbers of the triangles that are kept, appended to
  // the index list without a branch per triangle.
  const std::size_t first = indices_.size();
  const std::size_t triangleCount = shape.planes.size();
  indices_.resize(first + 3 * triangleCount);
  std::uint32_t* out = indices_.data() + first;
  const std::uint32_t* corner = shape.corners.data();
  if (eye) {
    // The eye in mesh space: moved back by the glyph's position, turned back by its angle.
    const float dx = eye->point.x - at.x, dy = eye->point.y - at.y, dz = eye->point.z - at.z;
    const float sign = eye->mirrors ? -1.0f : 1.0f;
    const float ex = sign * (c * dx - s * dz), ey = sign * dy, ez = sign * (s * dx + c * dz);
    // No corner is farther from the eye than `farthest`, so a signed distance
    // of the eye from a face's plane below this bound means the face turns
    // its back by more than kEdgeOnCosine.
    const float farthest = std::sqrt(dx * dx + dy * dy + dz * dz) + shape.radius;
    const float keepAbove = -kEdgeOnCosine * farthest;
    for (const FacePlane& face : shape.planes) {
      const float facing = face.nx * ex + face.ny * ey + face.nz * ez - sign * face.offset;
      out[0] = corner[0];
      out[1] = corner[1];
      out[2] = corner[2];
      out += facing >= keepAbove ? 3 : 0;
      corner += 3;
    }
  } else {
    out = std::copy(corner, corner + 3 * triangleCount, out);
  }
  indices_.resize(static_cast<std::size_t>(out - indices_.data()));

  // Then each vertex they use, placed once, the first time a triangle names it.
  // Turning about y moves (x, y, z) to (c·x + s·z, y, −s·x + c·z).
  batchIndexOf_.assign(static_cast<std::size_t>(shape.vertexCount), kNotAdded);
  const std::size_t firstVertex = vertices_.size();
  // Value-initialised (texture coordinates 0), trimmed to the vertices used below.
  vertices_.resize(firstVertex + static_cast<std::size_t>(shape.vertexCount));
  SolidBatchVertex* const placed = vertices_.data();
  std::size_t used = firstVertex;
  const float* positions = mesh.positions.data();
  const float* normals = mesh.normals.data();
  const ColorRgb& colour = glyph.color;
  for (std::size_t i = first; i < indices_.size(); ++i) {
    const std::uint32_t index = indices_[i];
    std::uint32_t& added = batchIndexOf_[index];
    if (added == kNotAdded) {
      added = static_cast<std::uint32_t>(used);
      const float* p = positions + 3 * static_cast<std::size_t>(index);
      const float* n = normals + 3 * static_cast<std::size_t>(index);
      SolidBatchVertex& v = placed[used++];
      v.x = at.x + c * p[0] + s * p[2];
      v.y = at.y + p[1];
      v.z = at.z - s * p[0] + c * p[2];
      v.nx = c * n[0] + s * n[2];
      v.ny = n[1];
      v.nz = c * n[2] - s * n[0];
      if (ownColours) {
        const float* rgb = ownColours + 3 * static_cast<std::size_t>(index);
        v.r = rgb[0];
        v.g = rgb[1];
        v.b = rgb[2];
        v.a = 1.0f;
      } else {
        v.r = colour.red;
        v.g = colour.green;
        v.b = colour.blue;
        v.a = glyph.brightness;
      }
    }
    indices_[i] = added;
  }
  vertices_.resize(used);
  addSpan(first, viewConeOf(glyph.position, shape.radius, eye));
}

void SolidGlyphBatch::addSpark(const GlyphRecord& glyph, Turn turn, const std::optional<FieldEye>& eye) {
  startRun(SolidBatchState::Spark);
  // The spark quad's corners counter-clockwise from the lower left, with the whole sprite on them.
  constexpr float h = kSparkHalfSize;
  constexpr float corners[4][4] = {{-h, -h, 0.0f, 0.0f}, {h, -h, 1.0f, 0.0f}, {h, h, 1.0f, 1.0f}, {-h, h, 0.0f, 1.0f}};
  constexpr std::uint32_t quad[4] = {0, 1, 2, 3};
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const Vec3& at = glyph.position;
  const ColorRgb& colour = glyph.color;
  const float opacity = glyph.brightness * kSparkShare;
  for (const auto& corner : corners) {
    vertices_.push_back({at.x + turn.cosAngle * corner[0], at.y + corner[1], at.z - turn.sinAngle * corner[0], 0.0f,
                         0.0f, 1.0f, corner[2], corner[3], colour.red, colour.green, colour.blue, opacity});
  }
  // Culling sees to a spark turned away: two triangles are not worth testing.
  const std::size_t before = indices_.size();
  forEachTriangle(PrimitiveKind::Quads, quad, 4, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {first + a, first + b, first + c});
  });
  addSpan(before, viewConeOf(glyph.position, kSparkHalfSize * kSquareDiagonal, eye));
}

std::optional<SolidGlyphBatch::ViewCone> SolidGlyphBatch::viewConeOf(const Vec3& centre, float radius,
                                                                     const std::optional<FieldEye>& eye) {
  if (!eye) return std::nullopt;
  const float dx = centre.x - eye->point.x, dy = centre.y - eye->point.y, dz = centre.z - eye->point.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // An eye inside the sphere, or nearly: it may cover any pixel.
  if (!(distance > radius * 1.001f)) return std::nullopt;
  const float sine = radius / distance;
  return ViewCone{dx / distance, dy / distance, dz / distance, sine, std::sqrt(1.0f - sine * sine)};
}

void SolidGlyphBatch::addSpan(std::size_t firstIndex, const std::optional<ViewCone>& cone) {
  // Enough to share a layer among the glyphs scattered over a frame, few enough to test each against.
  constexpr std::size_t kMostConesOfASpan = 48;
  const int count = static_cast<int>(indices_.size() - firstIndex);
  runs_.back().indexCount += count;
  if (count <= 0) return;
  const bool inRun = !spans_.empty() && spans_.back().firstIndex >= runs_.back().firstIndex &&
                     static_cast<std::size_t>(spans_.back().firstIndex + spans_.back().indexCount) == firstIndex;
  bool joins = inRun && cone && !spanCones_.empty() && spanCones_.size() < kMostConesOfASpan;
  // Two cones meet when the angle between their directions is below the sum
  // of their half angles: its cosine above the cosine of that sum (with a
  // margin for rounding).
  for (std::size_t i = 0; joins && i < spanCones_.size(); ++i) {
    const ViewCone& other = spanCones_[i];
    const float cosineBetween = cone->x * other.x + cone->y * other.y + cone->z * other.z;
    const float cosineOfSum = cone->cosine * other.cosine - cone->sine * other.sine;
    joins = cosineBetween < cosineOfSum - 1e-4f && cone->cosine * other.cosine > cone->sine * other.sine;
  }
  if (joins) {
    spans_.back().indexCount += count;
    spanCones_.push_back(*cone);
    return;
  }
  spans_.push_back({static_cast<int>(firstIndex), count});
  spanCones_.clear();
  if (cone) spanCones_.push_back(*cone);
}

void SolidGlyphBatch::startRun(SolidBatchState state) {
  if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, static_cast<int>(indices_.size()), 0});
}
