#include "assets/TextureMipmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/PackedContainer.h"
#include "assets/Texture.h"
#include "base/ProductTexts.h"

namespace {
using Pixels = std::vector<std::uint8_t>;
}  // namespace

TEST(TextureMipmap, EachPixelIsItsBlockWithColourWeightedByAlpha) {
  const struct {
    const char* name;
    int width, height, bytesPerPixel;
    Pixels source;
    Pixels expected;
  } cases[] = {
      // One opaque white texel among clear black ones: a quarter covered, white where covered.
      {"a quarter covered", 2, 2, 4, {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {255, 255, 255, 64}},
      {"wholly clear alone keeps the plain colour", 2, 2, 4, {40, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {10, 20, 0, 0}},
      {"wholly clear beside ink takes the ink's colour", 4, 2, 4,
       {200, 100, 0, 255, 200, 100, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0,  //
        200, 100, 0, 255, 200, 100, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0},
       {200, 100, 0, 255, 200, 100, 0, 0}},
      {"colour by alpha", 2, 1, 4, {200, 0, 0, 192, 0, 200, 0, 64}, {150, 50, 0, 128}},
      {"no alpha: plain average", 2, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, {128, 128, 128}},
      {"a side of one stays one", 1, 4, 3, {0, 0, 0, 10, 10, 10, 100, 100, 100, 200, 200, 200}, {5, 5, 5, 150, 150, 150}},
      {"an odd last column is left out", 3, 1, 3, {10, 10, 10, 30, 30, 30, 255, 255, 255}, {20, 20, 20}},
      {"one pixel stays", 1, 1, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(halvedMipmapLevel(c.source.data(), c.width, c.height, c.bytesPerPixel), c.expected) << c.name;
  }
}

// Down the whole chain of a real glyph texture, what each level adds to a
// picture blended over (colour times alpha) and what it covers (alpha) stay
// those of the full picture, to within the rounding of each level.
TEST(TextureMipmap, EveryLevelOfAGlyphTextureKeepsItsLightAndCover) {
  Texture glyphs;
  ASSERT_FALSE(failed(loadFromResource(glyphs, plainText(texts::kCharGlyphsResource).c_str())));
  ASSERT_EQ(glyphs.bytesPerPixel(), 4);
  const auto lightAndCover = [](const Pixels& pixels) {
    double light = 0.0, cover = 0.0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      light += pixels[i] / 255.0 * pixels[i + 3] / 255.0;
      cover += pixels[i + 3] / 255.0;
    }
    return std::pair{light / (pixels.size() / 4), cover / (pixels.size() / 4)};
  };
  Pixels level(glyphs.pixels(), glyphs.pixels() + glyphs.pixelBytes());
  const auto [fullLight, fullCover] = lightAndCover(level);
  ASSERT_GT(fullLight, 0.01);
  int width = glyphs.width(), height = glyphs.height();
  int levels = 0;
  while (width > 1 || height > 1) {
    level = halvedMipmapLevel(level.data(), width, height, 4);
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    ++levels;
    // Each level rounds every byte by at most half a step; colour and alpha both round.
    const auto [light, cover] = lightAndCover(level);
    EXPECT_NEAR(light, fullLight, levels * 1.0 / 255.0) << "level " << levels;
    EXPECT_NEAR(cover, fullCover, levels * 0.5 / 255.0) << "level " << levels;
    if (levels <= 5) {
      EXPECT_NEAR(light / fullLight, 1.0, 0.01) << "level " << levels;  // the levels glyphs are mostly drawn at
    }
  }
  EXPECT_EQ(levels, 9);  // 512 down to 1
}
