/*
 * Checks the one-dimensional Gaussian taps of the glow's blur and the size of the reduced target
 * it draws into. The helpers turn taps back into what each texel contributes under bilinear
 * reading, so paired taps can be held against the plain Gaussian. The last test follows rows,
 * width and border through the size functions, for empty and negative views too.
 */
#include "render/GlowBlur.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
float totalOf(const std::vector<BlurTap>& taps) {
  float total = 0.0f;
  for (const BlurTap& tap : taps) total += tap.weight;
  return total;
}

// What the taps give a row of texels read bilinearly: texel i's share.
std::vector<float> texelShares(const std::vector<BlurTap>& taps, int reach) {
  // Offsets run from -reach to +reach, so texel 0 sits at index reach.
  std::vector<float> shares(2 * reach + 1, 0.0f);
  for (const BlurTap& tap : taps) {
    // Rounds down, not towards zero: a tap at -1.25 gives below = -2 and part = 0.75, so texel -2
    // gets a quarter of the weight and texel -1 the rest.
    const float below = std::floor(tap.offsetTexels);
    const float part = tap.offsetTexels - below;
    shares[static_cast<int>(below) + reach] += tap.weight * (1.0f - part);
    // A tap exactly on the outermost texel has no upper neighbour; without this check its index
    // would be 2 * reach + 1, one past the end.
    if (part > 0.0f) shares[static_cast<int>(below) + 1 + reach] += tap.weight * part;
  }
  return shares;
}
}  // namespace

TEST(GlowBlur, TapsAreSymmetricAndAddUpToTheirTotal) {
  for (float sigma : {0.5f, 1.0f, 3.2f, 7.5f})
    for (float total : {1.0f, 1.9f}) {
      const std::vector<BlurTap> taps = gaussianBlurTaps(sigma, total);
      EXPECT_NEAR(totalOf(taps), total, 1e-4f) << sigma;
      // An odd count leaves a middle tap that mirrors onto itself, which the loop below can only
      // accept at offset 0.
      ASSERT_EQ(taps.size() % 2, 1u);
      for (std::size_t i = 0; i < taps.size(); ++i) {
        EXPECT_FLOAT_EQ(taps[i].offsetTexels, -taps[taps.size() - 1 - i].offsetTexels);
        EXPECT_FLOAT_EQ(taps[i].weight, taps[taps.size() - 1 - i].weight);
      }
    }
}

// Read in pairs, the taps give each texel its Gaussian weight.
TEST(GlowBlur, PairedTapsGiveEveryTexelItsGaussianWeight) {
  const float sigma = 3.2f;
  const std::vector<BlurTap> taps = gaussianBlurTaps(sigma);
  const int reach = blurReach(taps);
  EXPECT_EQ(reach, 8);  // 2.5 sigma is 8 texels: the last pair reads texels 7 and 8
  EXPECT_LE(taps.size(), 9u) << "about half as many draws as texels";
  const std::vector<float> shares = texelShares(taps, reach);
  for (int i = 1; i <= 8; ++i) {
    // Dividing by the centre's share removes the scaling to the total. For i = 8 the ratio is
    // exp(-32 / 10.24), about 0.044.
    const float expected = std::exp(-0.5f * i * i / (sigma * sigma)) / 1.0f;
    EXPECT_NEAR(shares[reach + i] / shares[reach], expected, 1e-4f) << i;
    EXPECT_FLOAT_EQ(shares[reach + i], shares[reach - i]);
  }
}

TEST(GlowBlur, NoSpreadIsOneTapInPlace) {
  for (float sigma : {0.0f, -1.0f, std::nanf("")}) {
    const std::vector<BlurTap> taps = gaussianBlurTaps(sigma, 0.5f);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].offsetTexels, 0.0f);
    EXPECT_EQ(taps[0].weight, 0.5f);
  }
}

TEST(GlowBlur, TheTargetHasItsRowsAndTheViewsShapeWithABorder) {
  struct Case {
    int width, height, rows;
    int expectedWidth, expectedHeight;
  };
  // Width follows rows: 1080 x 1920 in 270 rows gives 151.875, rounded to 152. A view 112 high
  // gets only 56 rows, half its height, and no side drops below 1.
  for (const Case& c : {Case{1920, 1080, 270, 480, 270}, Case{1024, 768, 270, 360, 270},
                        Case{1080, 1920, 270, 152, 270}, Case{3840, 2160, 135, 240, 135},
                        Case{152, 112, 270, 76, 56}, Case{3, 2, 270, 2, 1}, Case{0, 0, 270, 1, 1},
                        Case{-5, -5, 270, 1, 1}, Case{100, 100, 0, 1, 1}}) {
    const GlowTargetSize size = glowTargetSize(c.width, c.height, c.rows, 9);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height << " in " << c.rows;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height << " in " << c.rows;
    EXPECT_EQ(glowTargetRows(c.height, c.rows), c.expectedHeight);
    EXPECT_EQ(size.margin, 9);
    EXPECT_EQ(size.paddedWidth(), c.expectedWidth + 18);
    EXPECT_EQ(size.paddedHeight(), c.expectedHeight + 18);
  }
}
