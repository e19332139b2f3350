#include "effect/GlyphTapes.h"

#include <algorithm>

#include "effect/GlyphArtwork.h"
#include "effect/RandomGenerator.h"

namespace {
// Cells of the character texture: code point 32 + cell.
constexpr int kFirstDigitCell = 16;    // '0'
constexpr int kFirstCapitalCell = 33;  // 'A'
constexpr int kCellCount = 96;
constexpr int kSymbolCount = 16;       // space up to '/'
constexpr int kInvaderCount = 5;

int digit(RandomGenerator& random) { return kFirstDigitCell + random.randomInt(0, 10); }
int capital(RandomGenerator& random) { return kFirstCapitalCell + random.randomInt(0, 26); }
}  // namespace

int drawGlyphCode(int characterSet, RandomGenerator& random) {
  switch (characterSet) {
    case kBinary: return random.randomInt(0, 2) == 0 ? kFirstDigitCell : kFirstDigitCell + 1;
    case kNumeric: return digit(random);
    case kSymbols: return random.randomInt(0, kSymbolCount);
    case kAlphabet: return capital(random);
    case kAlphaNumeric: return random.randomInt(0, 2) == 0 ? digit(random) : capital(random);
    case kInvaders: return random.randomInt(0, kInvaderCount);
    default: return random.randomInt(0, kCellCount);
  }
}

int GlyphTapes::drawCode(int characterSet, RandomGenerator& random) const {
  if (characterSet != kInstalledFont) return drawGlyphCode(characterSet, random);
  return madeSigns.count > 0 ? random.randomInt(0, madeSigns.count) : drawGlyphCode(kRain1, random);
}

void GlyphTapes::fill(int characterSet, int meshCount, RandomGenerator& random, const MadeSigns& made) {
  codeTape.fill(0);
  meshTape.fill(0);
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
    const int drawnCount = std::min(meshCount, kNoSolidMesh);
    if (drawnCount > 0)
      for (auto& mesh : meshTape) mesh = static_cast<std::uint8_t>(random.randomInt(0, drawnCount));
    else
      meshTape.fill(kNoSolidMesh);
    hasSolidMeshes = meshCount > 0;
  }
}
