/*
 * Turns the glyph list into one vertex array and a list of texture runs. build walks the records
 * in order and addQuad appends four corners at a time, extending the last run while the texture
 * stays the same. The runs thus cover the array without gaps and in drawing order, which blending
 * depends on.
 */
#include "effect/FlatGlyphBatch.h"

#include <cmath>

#include "effect/GlyphCells.h"
#include "effect/GlyphQuads.h"

void FlatGlyphBatch::build(const GlyphList& glyphs, bool withRotation, const std::optional<ViewFrustum>& frustum) {
  vertices_.clear();
  runs_.clear();
  glyphs.forEachRecord([&](const GlyphRecord& glyph) {
    if (glyph.solid || !isShownGlyph(glyph)) return;
    // An angle of 0 turns nothing; most glyphs never spin, so skip the cosine.
    const bool turned = withRotation && glyph.angle != 0.0f;
    const float cosAngle = turned ? std::cos(glyph.angle) : 1.0f;
    const float sinAngle = turned ? std::sin(glyph.angle) : 0.0f;
    // Glyph and spark are tested apart, each with its own size, so one may be added without the
    // other. Without a frustum both pass.
    auto mayShow = [&](float halfSize) { return !frustum || frustum->mayShow(glyph.position, halfSize * kSquareDiagonal); };
    if (mayShow(kGlyphHalfSize)) {
      const GlyphCell cell = glyphCell(glyph.code);
      addQuad(FlatBatchTexture::Glyphs, glyph, kGlyphHalfSize, cosAngle, sinAngle, cell.u0, cell.u1, cell.vBottom,
              cell.vTop, glyph.brightness);
    }
    // Added after its glyph so that it blends over it.
    if (glyph.spark && mayShow(kSparkHalfSize)) {
      addQuad(FlatBatchTexture::Spark, glyph, kSparkHalfSize, cosAngle, sinAngle, 0.0f, 1.0f, 0.0f, 1.0f,
              glyph.brightness * kSparkShare);
    }
  });
}

void FlatGlyphBatch::addQuad(FlatBatchTexture texture, const GlyphRecord& glyph, float halfSize, float cosAngle,
                             float sinAngle, float u0, float u1, float vBottom, float vTop, float opacity) {
  // The start is taken before the corners are appended. A plain glyph, a sparking one and another
  // plain one give runs of 8, 4 and 4 vertices, starting at 0, 8 and 12.
  if (runs_.empty() || runs_.back().texture != texture) {
    runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  }
  runs_.back().vertexCount += 4;
  // The corners counter-clockwise from the lower left, as the glyph quad has
  // them; turning about y moves a corner (cx, cy, 0) to (c·cx, cy, −s·cx).
  const float corners[4][4] = {{-halfSize, -halfSize, u0, vBottom},
                               {halfSize, -halfSize, u1, vBottom},
                               {halfSize, halfSize, u1, vTop},
                               {-halfSize, halfSize, u0, vTop}};
  const Vec3& at = glyph.position;
  const ColorRgb& colour = glyph.color;
  for (const auto& corner : corners) {
    // At a quarter turn the cosine is 0 and the sine 1, so a right-hand corner lands at the
    // glyph's own x and halfSize lower in z.
    vertices_.push_back({at.x + cosAngle * corner[0], at.y + corner[1], at.z - sinAngle * corner[0], corner[2],
                         corner[3], colour.red, colour.green, colour.blue, opacity});
  }
}
