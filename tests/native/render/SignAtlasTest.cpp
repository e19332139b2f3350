// The sign atlas: every picture it is given in cells of its texture, found
// again by its place; wide signs in two neighbouring cells of one row.
#include <gtest/gtest.h>

#include <cmath>

#include "render/SignAtlas.h"
#include "render/TextCells.h"

namespace {

constexpr BitmapFontLook kLook = kOverlayFontLook;
const int kCellWidth = signCellWidth(kLook), kCellHeight = signCellHeight(kLook);

// A picture whose every texel tells its sign and place: (sign + 3x + 5y) mod 250 + 1, never 0.
SignPicture patterned(char32_t sign) {
  // A wide sign's rows are two cells long, so this width, not the cell's, is the step from row to
  // row.
  const int width = cellsOfSign(sign) * kCellWidth;
  SignPicture picture{sign, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * kCellHeight)};
  // Neighbouring texels differ by 3 across and 5 between rows, so a picture copied one texel off,
  // or with the wrong row length, fails. The largest value is 250, which fits a byte.
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < width; ++x)
      picture.coverage[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>((sign + 3 * x + 5 * y) % 250 + 1);
  return picture;
}

// The texel of the atlas's texture at texel (x, y) of a sign's place.
std::uint8_t texelAt(SignAtlas& atlas, const SignAtlas::Place& place, int x, int y) {
  Texture& texture = atlas.texture();
  // Places are fractions of the texture's side; rounding brings back the whole texel where cutting
  // off could land one short.
  const int left = static_cast<int>(std::lround(place.s0 * texture.width()));
  const int bottom = static_cast<int>(std::lround(place.t0 * texture.height()));
  // Four bytes per texel, with the coverage read from the fourth. The picture's row 0 is expected
  // at t0.
  return texture.pixels()[(static_cast<std::size_t>(bottom + y) * texture.width() + left + x) * 4 + 3];
}

// A failed ASSERT leaves only this helper, so the calling test still goes on to its next picture.
void expectPictureAtItsPlace(SignAtlas& atlas, const SignPicture& picture) {
  const SignAtlas::Place* place = atlas.placeOf(picture.sign);
  ASSERT_NE(place, nullptr) << unsigned(picture.sign);
  const int width = cellsOfSign(picture.sign) * kCellWidth;
  Texture& texture = atlas.texture();
  EXPECT_NEAR((place->s1 - place->s0) * texture.width(), width, 1e-3);
  EXPECT_NEAR((place->t1 - place->t0) * texture.height(), kCellHeight, 1e-3);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(texelAt(atlas, *place, x, y), picture.coverage[static_cast<std::size_t>(y) * width + x])
          << unsigned(picture.sign) << " at " << x << "," << y;
}

}  // namespace

TEST(SignAtlas, EveryPictureLiesInItsPlaceWideOnesInTwoCellsOfOneRow) {
  SignAtlas atlas(kLook);
  std::vector<SignPicture> pictures;
  // Narrow and wide signs are mixed, so a wide one has to find two free neighbouring cells after
  // narrow ones have taken theirs.
  for (char32_t sign : {U'\u00FC', U'\u96E8', U'\u00DF', U'\uAC00', U'\u0416'}) pictures.push_back(patterned(sign));
  atlas.add(pictures);
  for (const SignPicture& picture : pictures) {
    EXPECT_TRUE(atlas.knows(picture.sign));
    expectPictureAtItsPlace(atlas, picture);
  }
  const Texture& texture = atlas.texture();
  // n & (n - 1) clears the lowest set bit, which leaves 0 for a power of two: 256 & 255 is 0, 384
  // & 383 is 256.
  EXPECT_EQ(texture.width() & (texture.width() - 1), 0) << "a power of two";
  EXPECT_EQ(texture.height() & (texture.height() - 1), 0) << "a power of two";
  EXPECT_TRUE(texture.isDirty());

  // A second batch keeps the first where it can be found and adds its own.
  const std::vector<SignPicture> more = {patterned(U'\u3042'), patterned(U'\u00E9')};
  atlas.add(more);
  // Places are looked up anew after the second add, so the first batch may move as long as its
  // texels move with it.
  for (const auto& batch : {pictures, more})
    for (const SignPicture& picture : batch) expectPictureAtItsPlace(atlas, picture);
  EXPECT_EQ(atlas.knownCount(), 7u);
}

// Being known and having a place are separate: placeOf gives null both for a sign without a usable
// picture and for one never added, and knows tells the first kind apart.
TEST(SignAtlas, SignsWithoutInkOrWithAPictureOfTheWrongSizeAreKnownButHaveNoPlace) {
  SignAtlas atlas(kLook);
  SignPicture wrongSize = patterned(U'\u96E8');
  wrongSize.coverage.resize(wrongSize.coverage.size() / 2);  // a narrow sign's picture for a wide sign
  // The right size for two cells but without any coverage, so it is the missing ink and not the
  // size that denies it a place.
  SignPicture blank{U'\u3000', std::vector<std::uint8_t>(2u * kCellWidth * kCellHeight, 0)};
  // The good picture comes last in the batch, which shows that the three before it don't stop the
  // rest from being placed.
  atlas.add({SignPicture{U'\uE000', {}}, wrongSize, blank, patterned(U'\u00FC')});
  for (char32_t sign : {U'\uE000', U'\u96E8', U'\u3000', U'\u00FC'}) EXPECT_TRUE(atlas.knows(sign));
  for (char32_t sign : {U'\uE000', U'\u96E8', U'\u3000'}) EXPECT_EQ(atlas.placeOf(sign), nullptr);
  EXPECT_NE(atlas.placeOf(U'\u00FC'), nullptr);
  EXPECT_EQ(atlas.placeOf(U'\u00E9'), nullptr) << "never given";
  // A sign it knows keeps its first picture.
  atlas.add({patterned(U'\uE000')});
  // U+E000 was first given without a picture, and the full one offered later doesn't replace that.
  EXPECT_EQ(atlas.placeOf(U'\uE000'), nullptr);
  atlas.clear();
  EXPECT_FALSE(atlas.knows(U'\u00FC'));
  EXPECT_FALSE(atlas.texture().hasPixels());
}

TEST(SignAtlas, ThousandsOfSignsStayWithinTheLargestSideAndTheRestDrawBlank) {
  for (const BitmapFontLook& look : {kMessageFontLook, kOverlayFontLook}) {
    SignAtlas atlas(look);
    std::vector<SignPicture> pictures;
    const int cellBytes = signCellWidth(look) * signCellHeight(look);
    // Each picture has the size of two cells, as these ideographs need; with any other size they
    // would get no place and the count below would fail.
    for (char32_t sign = 0x4E00; sign < 0x4E00 + 3000; ++sign)
      pictures.push_back({sign, std::vector<std::uint8_t>(2u * cellBytes, 200)});
    atlas.add(pictures);
    const Texture& texture = atlas.texture();
    EXPECT_LE(texture.width(), SignAtlas::kLargestSide);
    EXPECT_LE(texture.height(), SignAtlas::kLargestSide);
    // Columns are counted first and then halved, both rounding down: 13 columns hold 6 wide signs
    // and the odd one stays free.
    const int columnsOfTwo = SignAtlas::kLargestSide / signCellWidth(look) / 2;
    const int rows = SignAtlas::kLargestSide / signCellHeight(look);
    int placed = 0;
    for (const SignPicture& picture : pictures) {
      const SignAtlas::Place* place = atlas.placeOf(picture.sign);
      // No place is expected once the texture is full; the total after the loop decides whether
      // too many were left out.
      if (!place) continue;
      ++placed;
      EXPECT_GE(place->s0, 0.0f);
      EXPECT_LE(place->s1, 1.0f);
      EXPECT_GE(place->t0, 0.0f);
      EXPECT_LE(place->t1, 1.0f);
    }
    // Equality, not just an upper limit: signs may go blank only when every pair of cells is
    // taken. With room for 1000 pairs, exactly 2000 of the 3000 would have no place.
    EXPECT_EQ(placed, std::min(3000, columnsOfTwo * rows)) << "side " << look.textureSide;
  }
}
