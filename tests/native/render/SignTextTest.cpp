// The quads of an overlay line: the bitmap font's signs exactly as
// buildTextMesh makes them, the atlas's signs beside them in their cells.
#include <gtest/gtest.h>

#include <string>

#include "render/SignText.h"
#include "render/TextCells.h"

namespace {

// The sizes are compared before each loop because a failed ASSERT leaves this function at once,
// which keeps the index from running past the end of a shorter mesh b. It leaves only this
// function: the calling test goes on with its next line.
void expectSameQuads(const Mesh& a, const Mesh& b, const std::string& what) {
  ASSERT_EQ(a.indices.size(), b.indices.size()) << what;
  for (int i = 0; i < a.indices.size(); ++i) ASSERT_EQ(a.indices[i], b.indices[i]) << what;
  ASSERT_EQ(a.positions.size(), b.positions.size()) << what;
  for (int i = 0; i < a.positions.size(); ++i) ASSERT_EQ(a.positions[i], b.positions[i]) << what << " position " << i;
  ASSERT_EQ(a.texCoords.size(), b.texCoords.size()) << what;
  for (int i = 0; i < a.texCoords.size(); ++i) ASSERT_EQ(a.texCoords[i], b.texCoords[i]) << what << " corner " << i;
}

// The byte count follows the sign's cells, so a wide sign such as 雨 gets twice the bytes of ü.
// Every byte is 255.
SignPicture inked(const BitmapFontLook& look, char32_t sign) {
  return {sign, std::vector<std::uint8_t>(static_cast<std::size_t>(cellsOfSign(sign)) * signCellWidth(look) *
                                              signCellHeight(look), 255)};
}

}  // namespace

TEST(SignText, AsciiLinesGiveTheBitmapFontsQuadsExactly) {
  SignAtlas atlas(kMessageFontLook);
  std::string everyCode;
  // The codes run from 1 to 127, control codes included. 0 is left out, and from 128 on a lone
  // byte would no longer be a whole UTF-8 sign.
  for (int c = 1; c < 128; ++c) everyCode += static_cast<char>(c);
  const std::string lines[] = {"TAKE A BREAK", "Frames per second: 60", "12/18/2026", "%%", " a{|}~\x7F", everyCode};
  for (const std::string& line : lines)
    for (const unsigned flags : {0u, textflags::kCentre, textflags::kAlignEnd}) {
      Mesh expected, font, signs;
      ASSERT_EQ(buildTextMesh(expected, 12.25f, 48.0f, flags, line), kResultOk);
      ASSERT_EQ(buildSignTextMeshes(font, signs, atlas, 12.25f, 48.0f, flags, line), kResultOk);
      expectSameQuads(font, expected, line);
      EXPECT_EQ(signs.indices.size(), 0) << line;
    }
  Mesh font, signs;
  // An empty line is told apart from a built one by its result, kResultFalse instead of kResultOk.
  EXPECT_EQ(buildSignTextMeshes(font, signs, atlas, 0, 0, 0, ""), kResultFalse);
}

TEST(SignText, FurtherSignsTakeTheirCellsBesideTheFontsAndUnknownOnesStayBlank) {
  SignAtlas atlas(kMessageFontLook);
  // Only these two signs enter the atlas. The line's U+E000 is in neither source, so it must use
  // up a cell without giving a quad.
  atlas.add({inked(kMessageFontLook, U'\u00FC'), inked(kMessageFontLook, U'\u96E8')});
  // G ü 雨 (no face's sign) ! : cells 0, 1, 2-3, 4, 5; centred on 10, so starting at 7.
  const std::string line = "G\xC3\xBC\xE9\x9B\xA8\xEE\x80\x80!";
  Mesh font, signs;
  ASSERT_EQ(buildSignTextMeshes(font, signs, atlas, 10.0f, 2.0f, textflags::kCentre, line), kResultOk);
  // Each quad has four indices, so 8 means two quads.
  ASSERT_EQ(font.indices.size(), 8) << "G and !";
  ASSERT_EQ(signs.indices.size(), 8) << "ü and 雨";
  // A position is three floats with x first, and a quad is four vertices, so vertex 4 begins the
  // second quad.
  auto x = [](const Mesh& mesh, int vertex) { return mesh.positions[3 * vertex]; };
  EXPECT_FLOAT_EQ(x(font, 0), 7.0f);
  EXPECT_FLOAT_EQ(x(font, 4), 12.0f) << "after the blank cell of the sign no face has";
  EXPECT_FLOAT_EQ(x(signs, 0), 8.0f);
  EXPECT_FLOAT_EQ(x(signs, 1), 9.0f);
  EXPECT_FLOAT_EQ(x(signs, 4), 9.0f);
  EXPECT_FLOAT_EQ(x(signs, 5), 11.0f) << "a wide sign takes two cells";
  for (const char32_t sign : {U'\u00FC', U'\u96E8'}) {
    const SignAtlas::Place& place = *atlas.placeOf(sign);
    const int quad = sign == U'\u00FC' ? 0 : 1;
    // Corner 0 carries s0 and t0, and corner 2, diagonally opposite, carries s1 and t1. For 雨 in
    // quad 1, corner 2 is vertex 6, with its texture coordinates at 12 and 13 and its y at 19.
    EXPECT_FLOAT_EQ(signs.texCoords[2 * (4 * quad)], place.s0);
    EXPECT_FLOAT_EQ(signs.texCoords[2 * (4 * quad) + 1], place.t0);
    EXPECT_FLOAT_EQ(signs.texCoords[2 * (4 * quad + 2)], place.s1);
    EXPECT_FLOAT_EQ(signs.texCoords[2 * (4 * quad + 2) + 1], place.t1);
    EXPECT_FLOAT_EQ(signs.positions[3 * (4 * quad + 2) + 1], 3.0f) << "one unit high";
  }
}
