/*
 * Splits a UTF-8 line into signs, gives each its run of cells from left to right and sorts the
 * resulting quads into two meshes, one for each texture. buildSignTextMeshes does this without
 * touching OpenGL, and drawSignText then binds each texture and draws its mesh. Both sets are
 * placed by the same running cell count, so they line up although they are drawn apart.
 */
#include "render/SignText.h"

#include <vector>

#include "render/TextCells.h"

namespace {

constexpr std::size_t kLongestLine = 1023;  // signs, as drawTextLine's limit in characters

struct Quad {
  float s0, t0, s1, t1;  // texture corners, lower left and upper right
  float left, right;
};

// The quads share one baseline and are one unit high, so Quad carries no vertical position.
// Without quads the mesh is left untouched, which callers see as an index count of 0.
ResultCode fillQuads(Mesh& mesh, const std::vector<Quad>& quads, float y) {
  if (quads.empty()) return kResultOk;
  const auto n = static_cast<std::int32_t>(quads.size());
  ResultCode result = mesh.setPrimitives(PrimitiveKind::Quads, n);
  if (succeeded(result)) result = mesh.allocateVertices(4 * n, false, true, false, false);
  if (failed(result)) return result;
  // No vertices are shared: quad j owns vertices 4j to 4j + 3, so the indices simply count up.
  for (std::int32_t i = 0; i < 4 * n; ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
  for (std::int32_t j = 0; j < n; ++j) {
    const Quad& q = quads[static_cast<std::size_t>(j)];
    (void)mesh.setVertex(4 * j + 0, q.s0, q.t0, q.left, y, 0.0f);
    (void)mesh.setVertex(4 * j + 1, q.s1, q.t0, q.right, y, 0.0f);
    (void)mesh.setVertex(4 * j + 2, q.s1, q.t1, q.right, y + 1.0f, 0.0f);
    (void)mesh.setVertex(4 * j + 3, q.s0, q.t1, q.left, y + 1.0f, 0.0f);
  }
  return kResultOk;
}

}  // namespace

ResultCode buildSignTextMeshes(Mesh& fontQuads, Mesh& atlasQuads, const SignAtlas& atlas, float x, float y,
                               unsigned flags, std::string_view utf8) {
  std::vector<LineSign> signs = lineSigns(utf8);
  if (signs.empty()) return kResultFalse;
  // Cut before the cells are counted, so that the alignment fits the part that is drawn.
  if (signs.size() > kLongestLine) signs.resize(kLongestLine);
  int cells = 0;
  for (const LineSign& sign : signs) cells += sign.cells;
  // A line of 5 cells at x = 10 starts at 7.5 when centred and at 5 when aligned to its end.
  if (flags & textflags::kCentre) x -= 0.5f * static_cast<float>(cells);
  if (flags & textflags::kAlignEnd) x -= static_cast<float>(cells);

  const GlyphCellTable& table = glyphCellTable();
  std::vector<Quad> fontCells, atlasCells;
  int cell = 0;
  for (const LineSign& sign : signs) {
    const float left = x + static_cast<float>(cell);
    if (sign.sign < static_cast<char32_t>(GlyphCellTable::kCodes)) {
      const auto& corners = table.corners[sign.sign];
      // Corners 0 and 2 are opposite ones, lower left and upper right, which is enough to describe
      // the cell.
      fontCells.push_back({corners[0][0], corners[0][1], corners[2][0], corners[2][1], left, left + 1.0f});
    } else if (const SignAtlas::Place* place = atlas.placeOf(sign.sign)) {
      atlasCells.push_back({place->s0, place->t0, place->s1, place->t1, left, left + static_cast<float>(sign.cells)});
    }
    // Advances for a sign without a place too, which leaves its cells blank instead of closing the
    // gap.
    cell += sign.cells;
  }
  const ResultCode font = fillQuads(fontQuads, fontCells, y);
  return failed(font) ? font : fillQuads(atlasQuads, atlasCells, y);
}

ResultCode drawSignText(RenderContext& context, Texture& font, SignAtlas& atlas, float x, float y, unsigned flags,
                        std::string_view utf8) {
  Mesh fontQuads, atlasQuads;
  const ResultCode built = buildSignTextMeshes(fontQuads, atlasQuads, atlas, x, y, flags, utf8);
  // Passes on kResultFalse for an empty line as well as failures, before anything is bound.
  if (built != kResultOk) return built;
  ResultCode drawn = kResultOk;
  // The bind must come first, as drawMesh binds no texture. If it fails, these quads are skipped
  // and the atlas's are still tried, whereas a failed draw stops the second set.
  if (fontQuads.indices.size() > 0 && succeeded(context.bindTexture(&font))) drawn = context.drawMesh(&fontQuads);
  if (atlasQuads.indices.size() > 0 && succeeded(drawn) && succeeded(context.bindTexture(&atlas.texture())))
    drawn = context.drawMesh(&atlasQuads);
  return drawn;
}
