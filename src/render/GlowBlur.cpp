/*
 * Samples a Gaussian at whole texels, scales it to the wanted total and folds neighbours into
 * bilinear taps; the other functions derive the blur's reach and the target's size.
 */
#include "render/GlowBlur.h"

#include <algorithm>
#include <cmath>

std::vector<BlurTap> gaussianBlurTaps(float sigmaTexels, float total) {
  // Written as a negation so that NaN takes this branch too.
  if (!(sigmaTexels > 0.0f)) return {{0.0f, total}};
  // A sigma of 2 reaches 5 texels; the cap of 64 limits the reach to 160.
  const int reach = std::max(static_cast<int>(std::ceil(2.5f * std::min(sigmaTexels, 64.0f))), 1);
  std::vector<float> texel(reach + 1);
  float sum = 0.0f;
  for (int i = 0; i <= reach; ++i) {
    texel[i] = std::exp(-0.5f * static_cast<float>(i * i) / (sigmaTexels * sigmaTexels));
    // Each texel but the centre counts twice, once per side.
    sum += i == 0 ? texel[i] : 2.0f * texel[i];
  }
  for (float& weight : texel) weight *= total / sum;
  // Texels 1 and 2, 3 and 4, ... in pairs on each side: a bilinear read at
  // the point between them that splits it by their weights gives both in one draw.
  std::vector<BlurTap> side;
  for (int i = 1; i <= reach; i += 2) {
    const float a = texel[i];
    const float b = i + 1 <= reach ? texel[i + 1] : 0.0f;
    // Weights 0.3 and 0.1 at texels 1 and 2 become one tap at 1.25 of weight 0.4.
    side.push_back({static_cast<float>(i) + b / (a + b), a + b});
  }
  std::vector<BlurTap> taps;
  // The mirrored side goes in backwards, so offsets ascend from left to right.
  for (auto it = side.rbegin(); it != side.rend(); ++it) taps.push_back({-it->offsetTexels, it->weight});
  taps.push_back({0.0f, texel[0]});
  taps.insert(taps.end(), side.begin(), side.end());
  return taps;
}

int blurReach(const std::vector<BlurTap>& taps) {
  float farthest = 0.0f;
  for (const BlurTap& tap : taps) farthest = std::max(farthest, std::fabs(tap.offsetTexels));
  return static_cast<int>(std::floor(farthest)) + 1;
}

int glowTargetRows(int viewHeight, int targetRows) { return std::max(std::min(viewHeight / 2, targetRows), 1); }

GlowTargetSize glowTargetSize(int viewWidth, int viewHeight, int targetRows, int margin) {
  const int rows = glowTargetRows(viewHeight, targetRows);
  // A 1920 × 1080 view with 270 rows gives a width of 480.
  const double across = viewHeight > 0 ? static_cast<double>(std::max(viewWidth, 0)) * rows / viewHeight : 1.0;
  return {std::max(static_cast<int>(std::lround(across)), 1), rows, std::max(margin, 0)};
}
