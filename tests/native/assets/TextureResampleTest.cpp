// resample: nearest and bilinear on small pictures, worked out by hand from
// the filter's rule (coordinates step by old/new size from 0; bilinear blends
// right and lower neighbours, truncating each blend).
#include <gtest/gtest.h>

#include "assets/Texture.h"

namespace {

void fillGrey(Texture& texture, int width, int height, std::initializer_list<std::uint8_t> values,
              int bytesPerPixel = 3) {
  ASSERT_EQ(texture.allocatePixels(width, height, bytesPerPixel), kResultOk);
  int i = 0;
  for (std::uint8_t v : values) {
    for (int c = 0; c < bytesPerPixel; ++c) texture.pixels()[i * bytesPerPixel + c] = v;
    ++i;
  }
}

std::vector<int> channel(const Texture& texture, int c) {
  std::vector<int> values;
  for (int i = 0; i < texture.width() * texture.height(); ++i)
    values.push_back(texture.pixels()[i * texture.bytesPerPixel() + c]);
  return values;
}

}  // namespace

TEST(TextureResample, BilinearWideningBlendsAndClampsAtTheLastColumn) {
  // x = 0, 0.5, 1, 1.5: 10, trunc(15.5), 21, 21 (no column right of the last).
  Texture texture;
  fillGrey(texture, 2, 1, {10, 21});
  ASSERT_EQ(texture.resample(4, 1, true, false), kResultOk);
  EXPECT_EQ(channel(texture, 0), (std::vector<int>{10, 15, 21, 21}));
}

TEST(TextureResample, BilinearTruncatesTheRowBlendsBeforeTheColumnBlend) {
  // At (0.5, 0.5): top = trunc(1.5) = 1, bottom = trunc(2.5) = 2,
  // value = trunc(1.5) = 1 (blending all four at once would give 2).
  Texture texture;
  fillGrey(texture, 2, 2, {1, 2, 2, 3});
  ASSERT_EQ(texture.resample(4, 4, true, false), kResultOk);
  EXPECT_EQ(channel(texture, 0)[1 * 4 + 1], 1);
}

TEST(TextureResample, NearestTakesTheTruncatedCoordinates) {
  // A 4-pixel row shrunk to 3 columns: x = 0, 1.33, 2.67; a 4-row column to 2 rows: y = 0, 2.
  Texture texture;
  fillGrey(texture, 4, 1, {5, 6, 7, 8});
  ASSERT_EQ(texture.resample(3, 1, false, false), kResultOk);
  EXPECT_EQ(channel(texture, 0), (std::vector<int>{5, 6, 7}));
  Texture tall;
  fillGrey(tall, 1, 4, {5, 6, 7, 8});
  ASSERT_EQ(tall.resample(1, 2, false, false), kResultOk);
  EXPECT_EQ(channel(tall, 0), (std::vector<int>{5, 7}));
}

TEST(TextureResample, AlphaIsInterpolatedAndRedBlueCanSwap) {
  Texture texture;
  ASSERT_EQ(texture.allocatePixels(2, 1, 4), kResultOk);
  const std::uint8_t pixels[] = {10, 20, 30, 40, 30, 40, 50, 60};
  std::copy(std::begin(pixels), std::end(pixels), texture.pixels());
  ASSERT_EQ(texture.resample(4, 1, true, true), kResultOk);
  // Second pixel, x = 0.5: channels blend to 20, 30, 40, 50; red and blue swap.
  const std::uint8_t* p = texture.pixels() + 4;
  EXPECT_EQ(p[0], 40);
  EXPECT_EQ(p[1], 30);
  EXPECT_EQ(p[2], 20);
  EXPECT_EQ(p[3], 50);
}

TEST(TextureResample, ResultCodes) {
  Texture texture;
  fillGrey(texture, 2, 2, {1, 2, 3, 4});
  texture.markUploaded(5);
  EXPECT_EQ(texture.resample(2, 2, true, false), kResultFalse);
  EXPECT_FALSE(texture.isDirty());
  EXPECT_EQ(texture.resample(0, 2, true, false), kResultFail);
  EXPECT_EQ(texture.resample(2, -1, false, false), kResultFail);
  EXPECT_EQ(texture.resample(1, 1, true, false), kResultOk);
  EXPECT_TRUE(texture.isDirty());
  Texture empty;
  EXPECT_EQ(empty.resample(4, 4, true, false), kResultFail);
}

TEST(TextureResample, LargeEnlargementStaysInsideThePicture) {
  Texture texture;
  fillGrey(texture, 3, 1, {1, 2, 3});
  ASSERT_EQ(texture.resample(9001, 1, false, false), kResultOk);
  EXPECT_EQ(channel(texture, 0).back(), 3);
}
