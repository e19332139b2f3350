/*
 * Draws the codes and mesh numbers that the rain's glyphs read. A fill draws every code first,
 * because with character signs a place's mesh is looked up from the code already there. Streams
 * draw their glyphs' first codes through drawCode too, from the signs the last fill kept.
 */
#include "effect/GlyphTapes.h"

#include <algorithm>

#include "effect/GlyphArtwork.h"
#include "effect/RandomGenerator.h"

int drawGlyphCode(int characterSet, RandomGenerator& random) {
  const CharacterSetLook& look = characterSetLook(characterSet);
  // A set with a second run takes it for one draw in two; without one, no random number is spent
  // on the choice.
  const CellRun& run = look.moreCells.count > 0 && random.randomInt(0, 2) != 0 ? look.moreCells : look.cells;
  return run.first + random.randomInt(0, run.count);
}

int GlyphTapes::drawCode(int characterSet, RandomGenerator& random) const {
  if (characterSet != kInstalledFont) return drawGlyphCode(characterSet, random);
  return madeSigns.count > 0 ? random.randomInt(0, madeSigns.count) : drawGlyphCode(kRain1, random);
}

void GlyphTapes::fill(int characterSet, int meshCount, RandomGenerator& random, const MadeSigns& made) {
  codeTape.fill(0);
  meshTape.fill(0);
  // Kept before the codes are drawn, since drawCode reads the count from here.
  madeSigns = made;
  for (auto& code : codeTape) code = static_cast<std::uint8_t>(drawCode(characterSet, random));
  if (characterSet == kInstalledFont && made.count > 0) {
    for (int place = 0; place < kTapeLength; ++place) {
      const int mesh = made.meshOfCell[codeTape[place]];
      meshTape[place] = static_cast<std::uint8_t>(mesh < meshCount ? mesh : kNoSolidMesh);
    }
    hasSolidMeshes = std::any_of(meshTape.begin(), meshTape.end(), [](int mesh) { return mesh != kNoSolidMesh; });
  } else if (usesCharacterArtwork(characterSet)) {
    for (int place = 0; place < kTapeLength; ++place)
      meshTape[place] = static_cast<std::uint8_t>(solidMeshOfCell(codeTape[place], meshCount));
    hasSolidMeshes = std::any_of(meshTape.begin(), meshTape.end(), [](int mesh) { return mesh != kNoSolidMesh; });
  } else {
    // The upper bound is exclusive, so no mesh drawn equals kNoSolidMesh, however many meshes
    // there are.
    const int drawnCount = std::min(meshCount, kNoSolidMesh);
    if (drawnCount > 0)
      for (auto& mesh : meshTape) mesh = static_cast<std::uint8_t>(random.randomInt(0, drawnCount));
    else
      meshTape.fill(kNoSolidMesh);
    hasSolidMeshes = meshCount > 0;
  }
}
