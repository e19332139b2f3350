/*
 * Finds a mesh in two lookups: cell to sign, then sign to its place in the mesh list. Cell 33
 * gives 'A', mesh 0.
 */
#include "effect/SolidGlyphSigns.h"

static_assert(kSolidSignOfCell.size() == 96, "one sign per cell of the glyph texture");
static_assert(kCharacterMeshSigns.size() < kNoSolidMesh, "every mesh number fits the mesh tape");

int solidMeshOfCell(int cell, int meshCount) {
  if (cell < 0 || cell >= static_cast<int>(kSolidSignOfCell.size())) return kNoSolidMesh;
  const std::size_t mesh = kCharacterMeshSigns.find(kSolidSignOfCell[cell]);
  // The space is not in the list, so find returns npos.
  if (mesh == std::string_view::npos || static_cast<int>(mesh) >= meshCount) return kNoSolidMesh;
  return static_cast<int>(mesh);
}
