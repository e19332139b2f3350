// The flat pass gathered into vertex arrays: every shown flat glyph, and the
// spark of every sparking one, becomes a quad whose corners are placed on the
// CPU in field space (the space of the pass's base matrix), with its cell's
// texture coordinates and its colour and opacity per vertex. The quads keep
// the glyph list's order; a spark follows its glyph with another texture, so
// the quads fall into runs of one texture each, drawn in order with one call
// per run, which keeps the blended picture of drawing glyph by glyph. A
// glyph's quad covers only the part of its cell where the texture has ink
// (GlyphInk.h): the rest would blend in at opacity 0.
// Needs no OpenGL: the drawing hands the arrays to it (GlyphDrawing.cpp).
#pragma once
#include <optional>
#include <vector>

#include "effect/FieldView.h"
#include "effect/GlyphInk.h"
#include "effect/GlyphList.h"
#include "effect/GlyphQuads.h"

// How finely the view samples the glyph texture, for choosing which level's
// ink box a glyph needs: the texels of one field unit of a glyph, across and
// up, the view's pixels per field unit at eye depth 1, across and up, and
// whether the texture is filtered from its smaller mipmap levels too, with the
// bias OpenGL adds to the level it picks.
struct GlyphTextureSampling {
  float texelsPerUnitAcross, texelsPerUnitUp;
  float pixelsPerUnitAcross, pixelsPerUnitUp;
  bool mipmapped = false;
  float levelBias = 0.0f;
};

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
  // A quad's corners about the glyph's place before turning, and the texture
  // coordinates at them.
  struct QuadShape {
    float left, right, bottom, top;
    float u0, u1, vBottom, vTop;
  };
  // Refills the arrays from `glyphs`: the records that are not solid and are
  // shown (see isShownGlyph), each turned about y by its angle when
  // `withRotation` is set, as the per-glyph drawing does. A glyph or spark
  // too faint to move the frame (see mayChangeFrame) adds nothing. With a
  // `frustum`, a glyph or spark wholly outside it adds nothing: clipping would
  // leave nothing of it, and the renderer would still set up its corners.
  // With the frustum and the `sampling` too, each glyph's quad and texture
  // coordinates are cut to its cell's box in `ink` for the coarsest mipmap
  // level the glyph may be sampled from at its depth and turn. Only the
  // glyphs of `selection` are drawn.
  void build(const GlyphList& glyphs, const GlyphInk& ink, bool withRotation,
             const std::optional<ViewFrustum>& frustum = std::nullopt,
             const std::optional<GlyphTextureSampling>& sampling = std::nullopt,
             GlyphSelection selection = GlyphSelection::All);

  // The glyph quads of the next build draw the texture in its own colours,
  // with the glyphs' brightness (PictureColours.h); sparks keep the glyphs' colour.
  bool keepsTextureColours = false;

  const std::vector<FlatBatchVertex>& vertices() const { return vertices_; }
  const std::vector<FlatBatchRun>& runs() const { return runs_; }

 private:
  void addQuad(FlatBatchTexture texture, const GlyphRecord& glyph, const QuadShape& shape, float cosAngle,
               float sinAngle, float opacity);

  std::vector<FlatBatchVertex> vertices_;  // kept between frames, so a steady frame allocates nothing
  std::vector<FlatBatchRun> runs_;
};
