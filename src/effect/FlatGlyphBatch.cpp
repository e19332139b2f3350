#include "effect/FlatGlyphBatch.h"

#include <algorithm>
#include <cmath>

#include "effect/GlyphCells.h"
#include "effect/GlyphQuads.h"
#include "effect/PictureColours.h"

namespace {
// The glyph's square cut to its cell's ink, in place and in texture coordinates alike.
FlatGlyphBatch::QuadShape inkQuad(const GlyphCell& cell, const GlyphInkBox& box) {
  constexpr float kSide = 2.0f * kGlyphHalfSize;
  return {-kGlyphHalfSize + kSide * box.left,  -kGlyphHalfSize + kSide * box.right,
          -kGlyphHalfSize + kSide * box.bottom, -kGlyphHalfSize + kSide * box.top,
          cell.u0 + kGlyphCellWidth * box.left, cell.u0 + kGlyphCellWidth * box.right,
          cell.vBottom + kGlyphCellHeight * box.bottom, cell.vBottom + kGlyphCellHeight * box.top};
}

// The coarsest mipmap level OpenGL may sample a glyph's texture from: the
// full-size one when the texture has no other; else from the texels a pixel
// spans, taken where the glyph reaches farthest from the eye and with the turn
// squeezing it across, and √2 more for how a renderer may estimate that span,
// moved by a bias that coarsens; trilinear filtering reads the level below
// that span's logarithm and the one after it, and a glyph drawn at full size
// or larger reads the full-size level only.
int coarsestSampledLevel(const GlyphTextureSampling& sampling, float depth, float cosAngle) {
  constexpr float kRendererEstimate = 1.4142136f;
  constexpr float kLeastSqueeze = 1e-3f;
  if (!sampling.mipmapped) return 0;
  const float farthest = depth + kGlyphHalfSize * kSquareDiagonal;
  if (farthest <= 0.0f) return 0;
  const float up = sampling.texelsPerUnitUp * farthest / sampling.pixelsPerUnitUp;
  const float across = sampling.texelsPerUnitAcross * farthest /
                       (sampling.pixelsPerUnitAcross * std::max(std::fabs(cosAngle), kLeastSqueeze));
  const float texelsPerPixel = kRendererEstimate * std::max(up, across) * std::exp2(std::max(sampling.levelBias, 0.0f));
  if (!(texelsPerPixel > 1.0f)) return 0;
  if (!(texelsPerPixel < 1e6f)) return GlyphInk::kLevels;
  return static_cast<int>(std::floor(std::log2(texelsPerPixel))) + 1;
}
}  // namespace

void FlatGlyphBatch::build(const GlyphList& glyphs, const GlyphInk& ink, bool withRotation,
                           const std::optional<ViewFrustum>& frustum,
                           const std::optional<GlyphTextureSampling>& sampling, GlyphSelection selection) {
  vertices_.clear();
  runs_.clear();
  constexpr QuadShape kSparkShape{-kSparkHalfSize, kSparkHalfSize, -kSparkHalfSize, kSparkHalfSize,
                                  0.0f,            1.0f,           0.0f,            1.0f};
  glyphs.forEachRecord([&](const GlyphRecord& glyph) {
    if (glyph.solid || !isShownGlyph(glyph) || !isSelectedGlyph(glyph, selection)) return;
    // An angle of 0 turns nothing; most glyphs never spin, so skip the cosine.
    const bool turned = withRotation && glyph.angle != 0.0f;
    const float cosAngle = turned ? std::cos(glyph.angle) : 1.0f;
    const float sinAngle = turned ? std::sin(glyph.angle) : 0.0f;
    auto mayShow = [&](float halfSize) { return !frustum || frustum->mayShow(glyph.position, halfSize * kSquareDiagonal); };
    // Without knowing how far the glyph is, any level may be sampled.
    const int level = frustum && sampling
                          ? coarsestSampledLevel(*sampling, frustum->depthOf(glyph.position), cosAngle)
                          : GlyphInk::kLevels;
    const GlyphInkBox& box = ink.box(glyph.code, level);
    if (!box.isEmpty() && mayChangeFrame(glyph.brightness) && mayShow(kGlyphHalfSize))
      addQuad(FlatBatchTexture::Glyphs, glyph, inkQuad(glyphCell(glyph.code), box), cosAngle, sinAngle,
              glyph.brightness);
    if (glyph.spark && mayChangeFrame(glyph.brightness * kSparkShare) && mayShow(kSparkHalfSize))
      addQuad(FlatBatchTexture::Spark, glyph, kSparkShape, cosAngle, sinAngle, glyph.brightness * kSparkShare);
  });
}

void FlatGlyphBatch::addQuad(FlatBatchTexture texture, const GlyphRecord& glyph, const QuadShape& shape,
                             float cosAngle, float sinAngle, float opacity) {
  if (runs_.empty() || runs_.back().texture != texture) {
    runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  }
  runs_.back().vertexCount += 4;
  // The corners counter-clockwise from the lower left, as the glyph quad has
  // them; turning about y moves a corner (cx, cy, 0) to (c·cx, cy, −s·cx).
  const float corners[4][4] = {{shape.left, shape.bottom, shape.u0, shape.vBottom},
                               {shape.right, shape.bottom, shape.u1, shape.vBottom},
                               {shape.right, shape.top, shape.u1, shape.vTop},
                               {shape.left, shape.top, shape.u0, shape.vTop}};
  const Vec3& at = glyph.position;
  ColorRgb colour = glyph.color;
  if (keepsTextureColours && texture == FlatBatchTexture::Glyphs)
    colour.red = colour.green = colour.blue = keptColourLevel(colour.red, colour.green, colour.blue);
  for (const auto& corner : corners) {
    vertices_.push_back({at.x + cosAngle * corner[0], at.y + corner[1], at.z - sinAngle * corner[0], corner[2],
                         corner[3], colour.red, colour.green, colour.blue, opacity});
  }
}
