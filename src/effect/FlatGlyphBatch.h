// The flat pass gathered into vertex arrays: every shown flat glyph, and the
// spark of every sparking one, becomes a quad whose corners are placed on the
// CPU in field space (the space of the pass's base matrix), with its cell's
// texture coordinates and its colour and opacity per vertex. The quads keep
// the glyph list's order; a spark follows its glyph with another texture, so
// the quads fall into runs of one texture each, drawn in order with one call
// per run, which keeps the blended picture of drawing glyph by glyph.
// Needs no OpenGL: the drawing hands the arrays to it (GlyphDrawing.cpp).
#pragma once
#include <optional>
#include <vector>

#include "effect/FieldView.h"
#include "effect/GlyphList.h"

// Which texture a run of quads is drawn with.
enum class FlatBatchTexture { Glyphs, Spark };

// One corner of a quad, laid out for interleaved client arrays.
struct FlatBatchVertex {
  float x, y, z;     // field space
  float u, v;        // texture coordinates
  float r, g, b, a;  // the glyph's colour, its brightness (a spark: half of it) as opacity
};

// Consecutive quads drawn with one texture.
struct FlatBatchRun {
  FlatBatchTexture texture;
  int firstVertex;
  int vertexCount;  // four per quad
};

class FlatGlyphBatch {
 public:
  // Refills the arrays from `glyphs`: the records that are not solid and are
  // shown (see isShownGlyph), each turned about y by its angle when
  // `withRotation` is set, as the per-glyph drawing does. With a `frustum`, a
  // glyph or spark wholly outside it adds nothing: clipping would leave
  // nothing of it, and the renderer would still set up its corners.
  void build(const GlyphList& glyphs, bool withRotation, const std::optional<ViewFrustum>& frustum = std::nullopt);

  const std::vector<FlatBatchVertex>& vertices() const { return vertices_; }
  const std::vector<FlatBatchRun>& runs() const { return runs_; }

 private:
  void addQuad(FlatBatchTexture texture, const GlyphRecord& glyph, float halfSize, float cosAngle, float sinAngle,
               float u0, float u1, float vBottom, float vTop, float opacity);

  std::vector<FlatBatchVertex> vertices_;  // kept between frames, so a steady frame allocates nothing
  std::vector<FlatBatchRun> runs_;
};
