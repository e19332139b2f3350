// The solid pass gathered into one vertex array and one index list: every
// shown solid glyph's mesh is placed on the CPU in field space (the space of
// the pass's base matrix: moved to the glyph's position and turned about y by
// its angle, the normals turned with it, so that the sphere map of "Mirrory"
// still sees eye-space normals through the base matrix), with the glyph's
// colour and brightness as opacity per vertex, and the mesh's primitives
// become triangles indexing those vertices. A sparking head's spark follows
// its glyph as a quad of two triangles with another texture and no texture
// generation, so the triangles fall into runs drawn in order, one call per
// run, which keeps the blended picture of drawing glyph by glyph.
//
// The pass culls back faces. Knowing where the eye is, the batch leaves out
// the triangles that turn their back on it, and the vertices only they use:
// culling would drop them anyway, and on a software renderer every vertex and
// triangle handed over costs time. Triangles close to edge-on are kept, so
// that rounding never makes the batch drop one that culling would draw.
// Knowing the view volume too, it leaves out glyphs and sparks wholly outside
// it (most shown solid glyphs lie beyond the frame's edges), which clipping
// would leave nothing of, and those too faint to move the frame by a rounded
// step (see mayChangeFrame).
// Needs no OpenGL: the drawing hands the arrays to it (GlyphDrawing.cpp).
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "assets/MeshSet.h"
#include "effect/FieldView.h"
#include "effect/GlyphList.h"
#include "effect/GlyphQuads.h"
#include "effect/GlyphTapes.h"
#include "effect/SolidMeshChoice.h"

// What a run of triangles is drawn with: the pass's own state, for glyph
// meshes in one colour each (flat shading hands that colour on unchanged) or
// meshes with their own colour per vertex (smooth shading blends those, as
// drawing the mesh does); or the spark texture without texture generation.
enum class SolidBatchState { GlyphMeshes, ColouredGlyphMeshes, Spark };

// One vertex, laid out for interleaved client arrays.
struct SolidBatchVertex {
  float x, y, z;     // field space
  float nx, ny, nz;  // turned as the glyph is
  float u, v;        // a spark's texture coordinates; 0 on glyph meshes, whose coordinates are generated or unused
  float r, g, b, a;  // the glyph's colour and brightness (a spark: half of it), or a mesh's own colour with opacity 1
};

// Consecutive triangles drawn with one state and one call.
struct SolidBatchRun {
  SolidBatchState state;
  int firstIndex;
  int indexCount;  // three per triangle
};

// Triangles of glyph meshes, or of sparks, that may share a depth layer
// (SolidDepthLayers.h): each glyph or spark, and with it the ones after it in
// the same run whose bounding spheres, seen from the eye, cover none of the
// same pixels as any glyph of the span. In drawing order, covering the runs
// exactly. Without an eye, a span for each glyph and spark.
struct SolidBatchSpan {
  int firstIndex;
  int indexCount;
};

class SolidGlyphBatch {
 public:
  // Refills the arrays from the records of `glyphs` that are solid and shown
  // (see isShownGlyph), each with the mesh that its tape place in `tapes`
  // names, full or far as `meshes` chooses, turned by its angle when
  // `withRotation` is set. With an
  // `eye`, the triangles whose back faces it are left out (counter-clockwise
  // triangles are front faces, as the pass draws them); without one, all are
  // kept. With a `frustum`, a glyph (or spark) wholly outside it adds
  // nothing. Only the glyphs of `selection` are drawn. A mesh that drawing
  // refuses (none, an unknown kind, an index past its arrays) or that has no
  // positions adds nothing, as it draws nothing.
  // False when a glyph's mesh cannot be drawn this way (points or lines, or
  // filled primitives without normals, which OpenGL would give the current
  // normal): the pass is then to be drawn glyph by glyph, and the arrays are
  // left incomplete.
  //
  // What the batch derives from a mesh (its triangles and their planes) is
  // kept from frame to frame: a mesh must not change in place while the
  // effect draws it. A mesh replaced by another, or given arrays of another
  // size or place, is looked at afresh.
  bool build(const GlyphList& glyphs, const GlyphTapes& tapes, const SolidMeshChoice& meshes, bool withRotation,
             const std::optional<FieldEye>& eye, const std::optional<ViewFrustum>& frustum = std::nullopt,
             GlyphSelection selection = GlyphSelection::All);

  const std::vector<SolidBatchVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }  // into vertices()
  const std::vector<SolidBatchRun>& runs() const { return runs_; }
  const std::vector<SolidBatchSpan>& spans() const { return spans_; }

 private:
  enum class MeshUse { Batched, NothingToDraw, NotBatchable };
  struct FacePlane {
    float nx, ny, nz;  // unit normal of the front face in mesh space; 0 for a triangle of no area
    float offset;      // the normal times any of its corners
  };
  // Where a mesh's positions, normals, colours and indices are, and their sizes.
  struct MeshArrays {
    const void* places[4] = {};
    std::int32_t sizes[4] = {};

    static MeshArrays of(const Mesh& mesh);
    bool operator==(const MeshArrays& other) const;
  };
  // A mesh's triangles and how the batch uses it, with what it was derived from.
  struct MeshShape {
    const Mesh* mesh = nullptr;
    std::uint64_t serial = 0;
    MeshArrays arrays;
    PrimitiveKind kind = PrimitiveKind::None;
    std::uint32_t flags = 0;

    MeshUse use = MeshUse::NothingToDraw;
    std::int32_t vertexCount = 0;
    float radius = 0.0f;                  // the farthest position from the mesh's origin
    std::vector<std::uint32_t> corners;   // three mesh vertex numbers per triangle, in drawing order
    std::vector<FacePlane> planes;        // one per triangle

    bool derivedFrom(const Mesh& other) const;
    void derive(const Mesh& from);
  };
  struct Turn {
    float cosAngle, sinAngle;
  };

  const MeshShape* shapeOf(const MeshSet& meshes, int number, std::vector<MeshShape>& shapes);
  void addMesh(const MeshShape& shape, const GlyphRecord& glyph, Turn turn, const std::optional<FieldEye>& eye);
  void addSpark(const GlyphRecord& glyph, Turn turn, const std::optional<FieldEye>& eye);
  void startRun(SolidBatchState state);
  // Where a bounding sphere can show, seen from the eye: a cone about the
  // direction to its centre, by the sine and cosine of its half angle.
  struct ViewCone {
    float x, y, z;  // unit direction
    float sine, cosine;
  };
  static std::optional<ViewCone> viewConeOf(const Vec3& centre, float radius, const std::optional<FieldEye>& eye);
  // Closes the glyph or spark whose triangles start at firstIndex: its run
  // grows by them, and they join the last span when `cone` (none: it may
  // cover anything) meets none of that span's cones, else start one.
  void addSpan(std::size_t firstIndex, const std::optional<ViewCone>& cone);

  // Kept between frames, so a steady frame allocates nothing.
  std::vector<SolidBatchVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<SolidBatchRun> runs_;
  std::vector<SolidBatchSpan> spans_;
  std::vector<ViewCone> spanCones_;  // of the last span; empty when it takes no more
  std::vector<std::uint32_t> batchIndexOf_;  // by vertex of the current mesh: its place in vertices_, once added
  std::vector<MeshShape> shapes_;            // by mesh number
  std::vector<MeshShape> farShapes_;         // of the far meshes, by mesh number
};
