// The arithmetic of the glow's off-screen target, without OpenGL: how large
// the target is for a view and the weights of its separable Gaussian blur.
// GlowTarget.h draws with them.
#pragma once
#include <vector>

// One draw of a blur pass: the target shifted by `offsetTexels` along the
// pass's axis, added at `weight`.
struct BlurTap {
  float offsetTexels;
  float weight;
};

// The taps of one pass of a Gaussian blur of `sigmaTexels`, out to 2.5 sigma:
// neighbouring texels on each side are read in pairs by one bilinear tap
// placed between them, so about half as many draws cover them. Symmetric about
// 0; the weights add up to `total`. A sigma of 0 or less (or not a number)
// gives the one tap at 0.
std::vector<BlurTap> gaussianBlurTaps(float sigmaTexels, float total = 1.0f);

// The farthest texel a pass's taps read, counted from the one they blur
// (a bilinear tap reads the texel past its offset too).
int blurReach(const std::vector<BlurTap>& taps);

// The target for a view: `targetRows` high (half the view's height where that
// is less, so that the target and its border fit into the view's corner, and
// at least one texel) and as wide as keeps the view's shape, and a
// border of `margin` black texels on every side, as wide as the blur reaches,
// so that the blur reads black, never stale texels, beyond the view's edges.
struct GlowTargetSize {
  int width = 0;
  int height = 0;
  int margin = 0;
  int paddedWidth() const { return width + 2 * margin; }
  int paddedHeight() const { return height + 2 * margin; }
};
int glowTargetRows(int viewHeight, int targetRows);
GlowTargetSize glowTargetSize(int viewWidth, int viewHeight, int targetRows, int margin);
