// Each solid glyph (and each spark) is drawn in a depth layer of its own, or
// shares one with glyphs that cannot cover any of its pixels (the batch's
// spans, SolidGlyphBatch.h): all its fragments get one depth, nearer than
// every layer drawn before it since the depth buffer was last cleared, and
// the pass tests depth with "less".
// So a glyph covers whatever came before it, as the drawing order alone
// decided before, and each pixel takes only the first of the glyph's own
// surfaces drawn there. The slabs list their faces and chamfers before their
// walls (render/SlabMesher.h): the walls of a hole, seen through it, are no
// longer blended over the face that hides their far part, which made holes
// and hollows look filled with lighter triangles.
// Layers run out after about 2^(bits - 1) glyphs, many frames: then the
// depth buffer is cleared once and they start again, so the frames pay for
// no clear of their own. Needs no OpenGL: the drawing sets the ranges.
#pragma once
#include <cstdint>

class SolidDepthLayers {
 public:
  // For a depth buffer of `bits` bits (as GL_DEPTH_BITS tells); fewer than 8
  // (none) turn the layers off. The buffer's contents count as unknown.
  void setDepthBits(int bits);
  bool isOn() const { return step_ > 0.0; }

  // Whether `layers` more layers fit before the buffer must be cleared.
  bool hasRoomFor(std::int64_t layers) const;
  // After the depth buffer was cleared to 1: the layers start again from the far end.
  void restart();
  // The depth of the next layer, in [0, 1): nearer than every earlier one
  // since the restart. Only while hasRoomFor(1).
  double nextLayer();

 private:
  double step_ = 0.0;      // two steps of the buffer's resolution, so that rounding never merges two layers
  std::int64_t left_ = 0;  // layers before the buffer must be cleared; none until a restart
  double next_ = 0.0;
};
