#include "effect/GlyphTapes.h"

#include <gtest/gtest.h>

#include <set>

#include "effect/RandomGenerator.h"

namespace {
// Both ends are included; a last value below the first gives an empty set.
std::set<int> range(int first, int last) {
  std::set<int> values;
  for (int v = first; v <= last; ++v) values.insert(v);
  return values;
}

std::set<int> codesOnTape(int characterSet) {
  RandomGenerator random(2024);
  GlyphTapes tapes;
  tapes.fill(characterSet, 1, random);
  return {tapes.codeTape.begin(), tapes.codeTape.end()};
}
}  // namespace

TEST(GlyphTapes, EachCharacterSetFillsTheCodeTapeWithItsCellsOnly) {
  // Cell k of the character texture shows code point 32 + k.
  std::set<int> alphaNumeric = range('0' - 32, '9' - 32);
  alphaNumeric.merge(range('A' - 32, 'Z' - 32));
  const struct {
    int characterSet;
    std::set<int> cells;
  } cases[] = {
      {kRain1, range(0, 95)},          {kRain2, range(0, 95)},
      {kBinary, {'0' - 32, '1' - 32}}, {kAllChars, range(0, 95)},
      {kNumeric, range('0' - 32, '9' - 32)}, {kSymbols, range(' ' - 32, '/' - 32)},
      {kAlphabet, range('A' - 32, 'Z' - 32)}, {kAlphaNumeric, alphaNumeric},
      {kInvaders, range(0, 4)},        {kOwnPicture, range(0, 95)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characterSet);
    EXPECT_EQ(codesOnTape(c.characterSet), c.cells);  // every cell of the set, and no other
  }
}

TEST(GlyphTapes, UnknownCharacterSetsFillLikeAllChars) {
  RandomGenerator allCharsRandom(77);
  GlyphTapes allChars;
  allChars.fill(kAllChars, 5, allCharsRandom);
  for (int characterSet : {-1, 42, 1000}) {
    RandomGenerator random(77);
    GlyphTapes tapes;
    tapes.fill(characterSet, 5, random);
    EXPECT_EQ(tapes.codeTape, allChars.codeTape) << characterSet;
    EXPECT_EQ(tapes.meshTape, allChars.meshTape) << characterSet;
  }
}

TEST(GlyphTapes, MeshTapeHoldsEveryMeshNumberBelowTheCount) {
  for (int meshCount : {1, 5, 96}) {
    RandomGenerator random(3);
    GlyphTapes tapes;
    tapes.fill(kRain1, meshCount, random);
    EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), range(0, meshCount - 1)) << meshCount;
  }
}

TEST(GlyphTapes, RefillingReplacesTheOldTapes) {
  RandomGenerator random(11);
  GlyphTapes tapes;
  tapes.fill(kAllChars, 96, random);
  tapes.fill(kBinary, 1, random);
  EXPECT_EQ(std::set<int>(tapes.codeTape.begin(), tapes.codeTape.end()), (std::set<int>{16, 17}));
  // The one mesh is not a digit's: no place keeps a mesh of the first fill.
  EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), std::set<int>{kNoSolidMesh});
  EXPECT_FALSE(tapes.hasSolidMeshes);
  tapes.fill(kInvaders, 1, random);
  EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), std::set<int>{0});
  EXPECT_TRUE(tapes.hasSolidMeshes);
}

// The picture set has no solid glyphs: without meshes no place names one, and
// its streams are all flat.
TEST(GlyphTapes, ASetWithoutMeshesNamesNoMeshAnywhere) {
  RandomGenerator random(5);
  GlyphTapes tapes;
  tapes.fill(kOwnPicture, 0, random);
  EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), std::set<int>{kNoSolidMesh});
  EXPECT_FALSE(tapes.hasSolidMeshes);
  tapes.fill(kOwnPicture, 3, random);  // its fallback, Rain1's meshes, drawn at random
  EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), range(0, 2));
}

// The tape has 2000 places, and the index alone may lie past its end: 2098 + 5 = 2103 wraps to
// 103.
TEST(GlyphTapes, TapePlaceWrapsAroundTheTape) {
  GlyphRecord glyph;
  const struct { int index, step, place; } cases[] = {{0, 0, 0}, {1990, 9, 1999}, {1990, 10, 0}, {2098, 5, 103}};
  for (const auto& c : cases) {
    glyph.tapeIndex = c.index;
    glyph.tapeStep = c.step;
    EXPECT_EQ(tapePlace(glyph), c.place);
  }
}

// The installed font's set: codes among its signs only, each place's mesh the
// solid of its own sign (none for a blank); without drawn signs, Rain1's rule.
TEST(GlyphTapes, TheInstalledFontsSetDrawsItsOwnSignsWithTheirOwnSolids) {
  MadeSigns made;
  made.count = 5;
  made.meshOfCell.fill(kNoSolidMesh);
  const std::uint8_t meshes[] = {0, kNoSolidMesh, 1, 2, 3};  // sign 1 is a blank
  std::copy(std::begin(meshes), std::end(meshes), made.meshOfCell.begin());
  RandomGenerator random(5);
  GlyphTapes tapes;
  tapes.fill(kInstalledFont, 4, random, made);
  EXPECT_EQ(std::set<int>(tapes.codeTape.begin(), tapes.codeTape.end()), range(0, 4));
  for (int place = 0; place < kTapeLength; ++place)
    ASSERT_EQ(tapes.meshTape[place], meshes[tapes.codeTape[place]]) << place;
  EXPECT_TRUE(tapes.hasSolidMeshes);
  for (int i = 0; i < 200; ++i) {
    const int code = tapes.drawCode(kInstalledFont, random);
    ASSERT_TRUE(code >= 0 && code < 5) << code;
  }

  // A mesh the set does not hold draws nothing; signs all blank: every stream flat.
  tapes.fill(kInstalledFont, 2, random, made);
  for (int place = 0; place < kTapeLength; ++place)
    if (tapes.codeTape[place] >= 3) ASSERT_EQ(tapes.meshTape[place], kNoSolidMesh) << place;
  MadeSigns blanks;
  blanks.count = 3;
  blanks.meshOfCell.fill(kNoSolidMesh);
  tapes.fill(kInstalledFont, 0, random, blanks);
  EXPECT_FALSE(tapes.hasSolidMeshes);

  RandomGenerator rain1Random(8), fallbackRandom(8);
  GlyphTapes rain1, fallback;
  rain1.fill(kRain1, 40, rain1Random);
  fallback.fill(kInstalledFont, 40, fallbackRandom);
  EXPECT_EQ(fallback.codeTape, rain1.codeTape);
  EXPECT_EQ(fallback.meshTape, rain1.meshTape);
}
