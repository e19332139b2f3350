// Solid glyphs of the sets made of characters spell the set's own signs: each
// tape place's mesh is the solid of the sign its code shows, or of the sign
// that stands in for it; the stylised sets and the invaders keep their meshes.
#include "effect/SolidGlyphSigns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "base/ProductTexts.h"
#include "effect/GlyphArtwork.h"
#include "effect/GlyphQuads.h"
#include "effect/GlyphStreams.h"
#include "effect/SceneView.h"

namespace {
// The signs of the character texture's 96 cells, as the bitmap font's table lays them out.
const std::string kCellSigns = [] {
  std::string signs;
  for (char c = ' '; c <= '_'; ++c) signs += c;
  signs += '\'';
  for (char c = 'a'; c <= 'z'; ++c) signs += c;
  return signs + "{|}\"~";
}();

std::string range(char first, char last) {
  std::string signs;
  for (char c = first; c <= last; ++c) signs += c;
  return signs;
}

char signOfMesh(int mesh) { return kCharacterMeshSigns.at(static_cast<std::size_t>(mesh)); }

int loadedCharacterMeshCount() {
  MeshSet meshes;
  if (failed(loadFromResource(meshes, plainText(texts::kCharMeshesResource).c_str()))) return 0;
  return meshes.count();
}
}  // namespace

TEST(SolidGlyphSigns, TheBuiltInCharacterMeshSetHoldsOneMeshPerListedSign) {
  EXPECT_EQ(loadedCharacterMeshCount(), static_cast<int>(kCharacterMeshSigns.size()));
}

TEST(SolidGlyphSigns, ASignWithAMeshDrawsAsItselfASmallLetterAsItsCapital) {
  const int meshCount = static_cast<int>(kCharacterMeshSigns.size());
  ASSERT_EQ(kCellSigns.size(), 96u);
  for (int cell = 0; cell < 96; ++cell) {
    const char sign = kCellSigns[cell];
    SCOPED_TRACE(std::string("cell of '") + sign + "'");
    const int mesh = solidMeshOfCell(cell, meshCount);
    if (sign == ' ') {
      EXPECT_EQ(mesh, kNoSolidMesh);
      continue;
    }
    ASSERT_NE(mesh, kNoSolidMesh);
    const char drawn = signOfMesh(mesh);
    if (kCharacterMeshSigns.find(sign) != std::string_view::npos) {
      EXPECT_EQ(drawn, sign);
    } else if (sign >= 'a' && sign <= 'z') {
      EXPECT_EQ(drawn, sign - 'a' + 'A');
    } else {
      EXPECT_TRUE(drawn == '#' || drawn == '$') << drawn;  // a sign among signs
    }
  }
}

TEST(SolidGlyphSigns, ASignWhoseMeshTheSetDoesNotHoldOrACellOutsideTheTextureHasNone) {
  const int digitZero = '0' - ' ';
  EXPECT_EQ(solidMeshOfCell(digitZero, 38), 26);
  EXPECT_EQ(solidMeshOfCell(digitZero, 27), 26);
  EXPECT_EQ(solidMeshOfCell(digitZero, 26), kNoSolidMesh);
  EXPECT_EQ(solidMeshOfCell('A' - ' ', 1), 0);
  EXPECT_EQ(solidMeshOfCell('A' - ' ', 0), kNoSolidMesh);
  for (int cell : {-1, 96, 127, 255}) EXPECT_EQ(solidMeshOfCell(cell, 38), kNoSolidMesh) << cell;
}

// A run of each set with solid streams: every solid glyph shown draws a sign
// of the set, and where each of the set's signs has its own mesh, the very
// sign the flat glyph at its place would show.
TEST(SolidGlyphSigns, EverySolidGlyphShownDrawsASignOfItsSet) {
  const std::string digits = range('0', '9');
  const std::string capitals = range('A', 'Z');
  const struct {
    int characterSet;
    std::string signs;
    bool everySignHasAMesh;
  } cases[] = {
      {kBinary, "01", true},
      {kNumeric, digits, true},
      {kSymbols, range(' ', '/'), false},
      {kAlphabet, capitals, true},
      {kAlphaNumeric, digits + capitals, true},
      {kAllChars, kCellSigns, false},
      {42, kCellSigns, false},  // an unknown set draws like "All chars"
  };
  const int meshCount = loadedCharacterMeshCount();
  ASSERT_EQ(meshCount, static_cast<int>(kCharacterMeshSigns.size()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characterSet);
    ASSERT_TRUE(usesCharacterArtwork(c.characterSet));
    GlyphRainSettings settings;
    settings.setDefaults();
    settings.characterSet = c.characterSet;
    settings.glyphMode3D = kGlyphMode3DEnabled;
    settings.density = 3000;
    RandomGenerator random(1234);
    GlyphStreams streams(settings, random);
    streams.fillTapes(meshCount);
    const float cameraZ = cameraStartZ(settings.zoomSpeed);
    std::set<char> drawnSigns;
    int shownSolids = 0;
    for (int update = 0; update < 240; ++update) {
      streams.advanceGlyphs(1.0f / 30.0f, cameraZ);
      streams.glyphList().forEachRecord([&](const GlyphRecord& glyph) {
        if (!glyph.solid || !isShownGlyph(glyph)) return;
        ++shownSolids;
        const int mesh = streams.glyphTapes().solidMeshOf(glyph);
        const char flatSign = kCellSigns.at(streams.glyphTapes().codeTape[tapePlace(glyph)]);
        if (mesh < 0) {
          EXPECT_EQ(flatSign, ' ');  // only a blank draws nothing
          return;
        }
        const char drawn = signOfMesh(mesh);
        drawnSigns.insert(drawn);
        EXPECT_NE(c.signs.find(drawn), std::string::npos) << "drew '" << drawn << "'";
        if (c.everySignHasAMesh) {
          EXPECT_EQ(drawn, flatSign);
        }
      });
    }
    EXPECT_GT(shownSolids, 1000);
    // Every sign with a mesh of its own came up.
    for (char sign : c.signs) {
      if (kCharacterMeshSigns.find(sign) != std::string_view::npos) {
        EXPECT_TRUE(drawnSigns.count(sign)) << sign;
      }
    }
  }
}

TEST(SolidGlyphSigns, TheStylisedSetsAndTheInvadersDrawEveryMeshOfTheirOwnSets) {
  for (int characterSet : {kRain1, kRain2, kInvaders}) {
    SCOPED_TRACE(characterSet);
    ASSERT_FALSE(usesCharacterArtwork(characterSet));
    MeshSet meshes;
    ASSERT_FALSE(failed(loadFromResource(meshes, glyphArtworkFor(characterSet).glyphMeshes.c_str())));
    RandomGenerator random(8);
    GlyphTapes tapes;
    tapes.fill(characterSet, meshes.count(), random);
    std::set<int> expected;
    for (int mesh = 0; mesh < meshes.count(); ++mesh) expected.insert(mesh);
    EXPECT_EQ(std::set<int>(tapes.meshTape.begin(), tapes.meshTape.end()), expected);
    EXPECT_TRUE(tapes.hasSolidMeshes);
  }
}

TEST(SolidGlyphSigns, ASetWithoutMeshesOfItsSignsDrawsEveryStreamFlat) {
  // "Binary" with a mesh set that ends before the digits: no sign of the set has a solid.
  GlyphRainSettings settings;
  settings.setDefaults();
  settings.characterSet = kBinary;
  settings.glyphMode3D = kGlyphMode3DEnabled;
  settings.density = 2000;
  RandomGenerator random(99);
  GlyphStreams streams(settings, random);
  streams.fillTapes(26);
  EXPECT_FALSE(streams.glyphTapes().hasSolidMeshes);
  for (int update = 0; update < 30; ++update) streams.advanceGlyphs(1.0f / 30.0f, cameraStartZ(settings.zoomSpeed));
  ASSERT_GT(streams.glyphList().count(), 0);
  streams.glyphList().forEachRecord([](const GlyphRecord& glyph) { EXPECT_EQ(glyph.solid, 0); });

  // With the digits' meshes there, some streams are solid again.
  RandomGenerator again(99);
  GlyphStreams withDigits(settings, again);
  withDigits.fillTapes(28);
  EXPECT_TRUE(withDigits.glyphTapes().hasSolidMeshes);
  for (int update = 0; update < 30; ++update) withDigits.advanceGlyphs(1.0f / 30.0f, cameraStartZ(settings.zoomSpeed));
  int solids = 0;
  withDigits.glyphList().forEachRecord([&](const GlyphRecord& glyph) { solids += glyph.solid; });
  EXPECT_GT(solids, 0);
}
