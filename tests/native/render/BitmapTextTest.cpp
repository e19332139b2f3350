// The bitmap font's cell table and the quads of a line of text.
#include <gtest/gtest.h>

#include "render/BitmapText.h"

namespace {

struct Corner {
  float x, y, s, t;
};

// Positions take three floats per vertex and texture coordinates two, hence the different strides.
Corner corner(const Mesh& mesh, int vertex) {
  return {mesh.positions[3 * vertex], mesh.positions[3 * vertex + 1], mesh.texCoords[2 * vertex],
          mesh.texCoords[2 * vertex + 1]};
}

// Column and row of a cell in the 12 × 8 grid, row 0 at the top of the picture.
void expectCell(unsigned char code, int cell) {
  const auto& entry = glyphCellTable().corners[code];
  const float s0 = static_cast<float>(cell % 12) / 12.0f;
  // Texture t grows upwards while rows count downwards, so the row is subtracted from 1. Cell 33
  // is column 9, row 2: s starts at 0.75 and t runs from 0.625 to 0.75.
  const float tTop = 1.0f - static_cast<float>(cell / 12) / 8.0f;
  // Corner 0 is the lower left and corner 2 the upper right; these two fix the whole cell.
  EXPECT_NEAR(entry[0][0], s0, 1e-6f) << code;
  EXPECT_NEAR(entry[0][1], tTop - 0.125f, 1e-6f) << code;
  EXPECT_NEAR(entry[2][0], s0 + 1.0f / 12.0f, 1e-6f) << code;
  EXPECT_NEAR(entry[2][1], tTop, 1e-6f) << code;
}

}  // namespace

TEST(GlyphCellTable, CharactersUseTheirCells) {
  expectCell('A', 33);
  expectCell(' ', 0);
  expectCell('_', 63);
  expectCell('a', 65);
  expectCell('z', 90);
  expectCell('{', 91);
  expectCell('}', 93);
  expectCell('~', 95);
  expectCell('\'', 64);  // listed twice: the later cell wins
  expectCell('"', 94);
}

TEST(GlyphCellTable, CodesWithoutACellStayZero) {
  // Code 96 would fall on cell 64 in code order, but the apostrophe occupies that cell.
  for (unsigned char code : {0, 31, 96, 127}) {
    const auto& entry = glyphCellTable().corners[code];
    for (const auto& c : entry) {
      EXPECT_EQ(c[0], 0.0f) << int(code);
      EXPECT_EQ(c[1], 0.0f) << int(code);
    }
  }
}

TEST(BitmapText, CapitalAQuadAndItsTextureCoordinates) {
  Mesh line;
  ASSERT_EQ(buildTextMesh(line, 0.0f, 0.0f, 0, "A"), kResultOk);
  EXPECT_EQ(line.kind, PrimitiveKind::Quads);
  EXPECT_EQ(line.flags, meshflags::kPositions | meshflags::kTexCoords);
  ASSERT_EQ(line.indices.size(), 4);
  // Corners run counter-clockwise from the lower left, and a character is one unit wide and high.
  const Corner expected[4] = {{0, 0, 0.75f, 0.625f}, {1, 0, 0.8333333f, 0.625f}, {1, 1, 0.8333333f, 0.75f},
                              {0, 1, 0.75f, 0.75f}};
  for (int v = 0; v < 4; ++v) {
    const Corner c = corner(line, v);
    EXPECT_FLOAT_EQ(c.x, expected[v].x) << v;
    EXPECT_FLOAT_EQ(c.y, expected[v].y) << v;
    EXPECT_NEAR(c.s, expected[v].s, 1e-6f) << v;
    EXPECT_NEAR(c.t, expected[v].t, 1e-6f) << v;
    EXPECT_EQ(line.positions[3 * v + 2], 0.0f);
    EXPECT_EQ(line.indices[v], static_cast<std::uint32_t>(v));
  }
}

TEST(BitmapText, AlignmentShiftsTheStart) {
  struct Case {
    unsigned flags;
    float x;
    float expectedStart;
  };
  // Ten characters are 10 units wide. Flag 1 moves the start back by half, 7.5 - 5 = 2.5, and flag
  // 2 by all of it, 99 - 10 = 89. With both set the shifts add up: 20 - 15 = 5. Flag 4 moves
  // nothing.
  for (const Case& c : {Case{1, 7.5f, 2.5f}, Case{2, 99.0f, 89.0f}, Case{3, 20.0f, 5.0f}, Case{0, 1.0f, 1.0f},
                        Case{4, 1.0f, 1.0f}}) {
    Mesh line;
    ASSERT_EQ(buildTextMesh(line, c.x, 48.0f, c.flags, "0123456789"), kResultOk);
    EXPECT_FLOAT_EQ(corner(line, 0).x, c.expectedStart) << c.flags;
    // Vertex 37 is the lower right corner of the tenth character, so it marks the end of the line.
    EXPECT_FLOAT_EQ(corner(line, 4 * 9 + 1).x, c.expectedStart + 10.0f) << c.flags;
    EXPECT_FLOAT_EQ(corner(line, 4 * 9 + 2).y, 49.0f) << c.flags;
  }
}

TEST(BitmapText, EveryCharacterTakesItsPlaceAndHighCodesDrawBlank) {
  Mesh line;
  ASSERT_EQ(buildTextMesh(line, 0.0f, 0.0f, 0, "a\x01\xE9z"), kResultOk);
  ASSERT_EQ(line.indices.size(), 16);
  // Both codes keep their one-unit place, so the z after them stays at x = 3; their texture
  // corners are all zero.
  for (int j : {1, 2}) {
    EXPECT_FLOAT_EQ(corner(line, 4 * j).x, static_cast<float>(j));
    EXPECT_EQ(corner(line, 4 * j + 2).s, 0.0f);
    EXPECT_EQ(corner(line, 4 * j + 2).t, 0.0f);
  }
}

TEST(BitmapText, EmptyAndOverlongLines) {
  Mesh line;
  // An empty line gives kResultFalse, which callers must tell apart from kResultOk.
  EXPECT_EQ(buildTextMesh(line, 0, 0, 0, ""), kResultFalse);
  const std::string overlong(2000, 'x');
  ASSERT_EQ(buildTextMesh(line, 0, 0, 0, overlong), kResultOk);
  // The text is cut to 1023 characters of four indices each, and the call still reports success.
  EXPECT_EQ(line.indices.size(), 4 * 1023);
}
