// The off-screen target of the glow, in plain OpenGL 1.1: the bright parts of
// a view are drawn small into a corner of the frame, copied into a texture
// (glCopyTexSubImage2D), blurred there by a few offset additive draws across
// and then up, and at last added back over the whole view, stretched and
// filtered. The view is drawn over the corner afterwards; where the view keeps
// its old picture (the hallucinogenic veil), the corner is kept in a second
// texture and put back first. Runs on the thread that owns the context.
#pragma once
#include <vector>

#include "render/GlStateHelpers.h"
#include "render/GlowBlur.h"

// A view's place in the frame, in pixels from the bottom left.
struct GlowView {
  int x, y, width, height;
};

class GlowTarget {
 public:
  GlowTarget() = default;
  GlowTarget(const GlowTarget&) = delete;
  GlowTarget& operator=(const GlowTarget&) = delete;

  // Whether the padded target fits into the view: a smaller view (a few pixels
  // across) has no glow, since the corner would reach past it.
  static bool fits(const GlowView& view, const GlowTargetSize& size);

  // Keeps the frame under the target's corner of `view`, for restoreFrameUnder.
  // False (nothing kept) when it does not fit or the texture cannot be made.
  bool keepFrameUnder(const GlowView& view, const GlowTargetSize& size);
  // Puts the corner kept last back exactly as it was, pixel for pixel.
  void restoreFrameUnder();

  // Opens the bright pass: the corner cleared to black and the viewport set to
  // the target's picture inside its border, the viewport, scissor, enable and
  // colour state saved. False, with nothing changed, when the target does not
  // fit the view or its texture cannot be made in this context.
  bool beginSource(const GlowView& view, const GlowTargetSize& size);
  // Copies what the bright pass drew into the texture and blurs it with the
  // taps `across`, then `up`; then gives back the state beginSource saved.
  // The corner of the frame is left holding the blurred target.
  void blurAndEndSource(const std::vector<BlurTap>& across, const std::vector<BlurTap>& up);

  // Adds the blurred target over the viewport in force, stretched over it, at
  // `share` of its brightness (0 to 1): where it is black the frame stays as
  // it was. The blend function is left additive.
  void addOverView(float share);

  // The context that held the textures is gone, or about to go with them:
  // their names mean nothing now.
  void forgetTextures();

 private:
  // An RGBA texture, as the frame is laid out, with sides of powers of two
  // holding at least the padded target, black when made, filtered bilinearly
  // or (for the kept frame) taken texel for texel.
  struct Canvas {
    unsigned int name = 0;
    int width = 0;
    int height = 0;
    bool ensure(int paddedWidth, int paddedHeight, bool filtered);
    void release();
  };
  static void copyCorner(const Canvas& into, const GlowView& view, const GlowTargetSize& size);
  // One pass of the blur along one axis, from the texture into the corner and back.
  void blurPass(const std::vector<BlurTap>& taps, bool across);

  GlStateHelpers gl_;
  Canvas glow_;
  Canvas under_;
  GlowView view_{};
  GlowTargetSize size_{};
  GlowView underView_{};
  GlowTargetSize underSize_{};
};
