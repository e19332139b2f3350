/*
 * Checks the way from typed text to solids: which signs a text gives, how their outlines become
 * meshes numbered by cell, and what stands in when no font can be drawn. The outlines are made by
 * hand from rectangles with a capital's height as 1, so the sizes expected of the solids follow
 * without an installed font.
 */
#include "effect/FontSigns.h"

#include <gtest/gtest.h>

#include "effect/GlyphArtwork.h"

namespace {
std::u32string printableAscii() {
  std::u32string signs;
  for (char32_t c = 0x20; c <= 0x7E; ++c) signs.push_back(c);
  return signs;
}

// A ring: a square with a square hole.
Shape ring() {
  Shape shape;
  shape.contours.push_back(rectangle(0.0, 0.0, 1.0, 1.0));
  Contour hole = rectangle(0.3, 0.3, 0.7, 0.7);
  // The hole has to run the opposite way round to the outer contour to count as a hole.
  std::reverse(hole.begin(), hole.end());
  shape.contours.push_back(hole);
  return shape;
}
}  // namespace

TEST(FontSigns, TheTypedTextGivesItsSignsAndAnEmptyOneThePrintableAsciiRange) {
  const std::u32string ninetySeven(97, U'Ж');
  const struct {
    std::string text;
    std::u32string signs;
  } cases[] = {
      {"", printableAscii()},
      {"\t\n\x7f", printableAscii()},  // control characters only
      {"\xce\xa9\xd0\x96z", U"ΩЖz"},
      {"a\tb", U"ab"},
      {"\xf0\x9f\x8c\xa7", U"\U0001F327"},
      {"\xff\xce\xa9\xc0\xaf", U"Ω"},  // malformed bytes and an overlong form are skipped
      {std::string(97 * 2, '\0'), printableAscii()},
  };
  for (const auto& c : cases) EXPECT_EQ(fontSignsOf(c.text), c.signs) << c.text;
  // Each Ж takes two bytes, so the limit is shown to count signs and not bytes: 194 bytes give 96
  // signs.
  std::string many;
  for (int i = 0; i < 97; ++i) many += "\xd0\x96";
  EXPECT_EQ(fontSignsOf(many), std::u32string(96, U'Ж')) << "at most 96 signs";
}

// A blank keeps its cell but takes no mesh number, so cell 2 gets mesh 1. Code that goes from a
// cell to its solid therefore has to use meshOfCell and not the cell's own number.
TEST(FontSigns, EachSignWithAnOutlineGetsItsSolidInOrderAndABlankNone) {
  const std::vector<Shape> outlines = {ring(), Shape{}, Shape{{rectangle(0, 0, 0.5, 1.0)}}};
  MeshSet meshes, farMeshes;
  const MadeSigns made = buildFontSolids(outlines, meshes, &farMeshes);
  EXPECT_EQ(made.count, 3);
  ASSERT_EQ(meshes.count(), 2);
  ASSERT_EQ(farMeshes.count(), 2) << "a far solid of each, at the same number";
  EXPECT_GT(farMeshes.mesh(1)->indices.size(), 0);
  EXPECT_EQ(made.meshOfCell[0], 0);
  EXPECT_EQ(made.meshOfCell[1], kNoSolidMesh);
  EXPECT_EQ(made.meshOfCell[2], 1);
  for (int cell = 3; cell < 96; ++cell) EXPECT_EQ(made.meshOfCell[cell], kNoSolidMesh);

  // The solids stand as the built-in character solids: 9 units to a capital, 5 deep, centred.
  const Mesh& square = *meshes.mesh(0);
  EXPECT_NEAR(square.boundsMax.y - square.boundsMin.y, 9.0f, 1e-3f);
  EXPECT_NEAR(square.boundsMax.z - square.boundsMin.z, 5.0f, 1e-3f);
  EXPECT_NEAR(square.boundsMax.x + square.boundsMin.x, 0.0f, 1e-3f);
  EXPECT_GT(square.indices.size(), 0);

  // Building again replaces the set.
  EXPECT_EQ(buildFontSolids({Shape{}}, meshes).count, 1);
  EXPECT_EQ(meshes.count(), 0);
}

// At 9 units to a capital, this outline 3 capitals high would stand 27 units tall; it is held to
// 1.4 capitals, or 12.6 units.
TEST(FontSigns, ASignFarLargerThanACapitalIsBroughtDownToFitTheStreams) {
  MeshSet meshes;
  (void)buildFontSolids({Shape{{rectangle(0, 0, 1.0, 3.0)}}}, meshes);
  ASSERT_EQ(meshes.count(), 1);
  const Mesh& tall = *meshes.mesh(0);
  EXPECT_NEAR(tall.boundsMax.y - tall.boundsMin.y, 1.4f * 9.0f, 1e-3f);
}

TEST(FontSigns, WithoutAFontSystemTheSetRunsWithRain1sArtwork) {
  Texture texture;
  std::vector<Shape> outlines;
  EXPECT_FALSE(drawFontSigns({"Arial", 400, false}, U"Ж", false, texture, outlines));
  EXPECT_EQ(glyphArtworkFor(kInstalledFont).glyphTexture, glyphArtworkFor(kRain1).glyphTexture);
  EXPECT_FALSE(usesCharacterArtwork(kInstalledFont));
}
