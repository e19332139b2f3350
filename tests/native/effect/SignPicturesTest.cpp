// Which signs the overlays ask the sign source for: those beyond the bitmap
// fonts' cells that the atlas does not know yet, each once; what the source
// cannot draw is known as blank and not asked for again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/SignPictures.h"
#include "render/TextCells.h"

namespace {

std::vector<std::u32string> asked;  // what the recording source was asked, call by call

// Draws every sign but U+E000 as a full picture of its cells.
void recordingSource(const BitmapFontLook& look, const std::u32string& signs, std::vector<SignPicture>& pictures) {
  asked.push_back(signs);
  pictures.clear();
  for (char32_t sign : signs) {
    if (sign == U'\uE000') continue;  // left out: no face has it
    pictures.push_back({sign, std::vector<std::uint8_t>(static_cast<std::size_t>(cellsOfSign(sign)) *
                                                           signCellWidth(look) * signCellHeight(look), 99)});
  }
}

}  // namespace

TEST(SignPictures, OnlySignsBeyondTheFontsCellsThatTheAtlasLacksAreDrawnEachOnce) {
  asked.clear();
  SignAtlas atlas(kMessageFontLook);
  // ASCII, a C1 control, a stray byte, ü twice, 雨, and a sign the source leaves out.
  addMissingSigns(atlas, recordingSource, {"Gr\xC3\xBC\xC3\xBC\xC2\x85\xFF", "\xE9\x9B\xA8 \xEE\x80\x80"});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], U"\u00FC\u96E8\uE000");
  EXPECT_NE(atlas.placeOf(U'\u00FC'), nullptr);
  EXPECT_NE(atlas.placeOf(U'\u96E8'), nullptr);
  EXPECT_TRUE(atlas.knows(U'\uE000'));
  EXPECT_EQ(atlas.placeOf(U'\uE000'), nullptr);

  // Every frame asks again, but only a new sign reaches the source.
  addMissingSigns(atlas, recordingSource, {"Gr\xC3\xBC\xC3\x9F" /* Grüß */, "\xEE\x80\x80"});
  addMissingSigns(atlas, recordingSource, {"Gr\xC3\xBC\xC3\x9F", "TAKE A BREAK"});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], U"\u00DF");
}

TEST(SignPictures, WithoutASourceEverySignIsKnownBlank) {
  SignAtlas atlas(kOverlayFontLook);
  addMissingSigns(atlas, nullptr, {"\xE5\x8D\x88\xE5\xBE\x8C"});  // 午後
  EXPECT_TRUE(atlas.knows(U'\u5348'));
  EXPECT_TRUE(atlas.knows(U'\u5F8C'));
  EXPECT_EQ(atlas.placeOf(U'\u5348'), nullptr);
  std::vector<SignPicture> pictures;
  platformSignPictures(kOverlayFontLook, U"\u5348", pictures);  // the native build's: no installed fonts
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0].coverage.empty());
}
