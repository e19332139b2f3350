#include "effect/SolidDepthLayers.h"

#include <cmath>

void SolidDepthLayers::setDepthBits(int bits) {
  // OpenGL's fixed-point depth buffers have 16 to 32 bits; beyond 24 the
  // float steps would be finer than a double's reach near 1 is worth.
  step_ = bits >= 8 ? 2.0 / std::ldexp(1.0, bits < 24 ? bits : 24) : 0.0;
  left_ = 0;
}

bool SolidDepthLayers::hasRoomFor(std::int64_t layers) const { return isOn() && layers <= left_; }

void SolidDepthLayers::restart() {
  if (!isOn()) return;
  // From one step under the cleared value down to one step above 0.
  left_ = static_cast<std::int64_t>(1.0 / step_) - 2;
  next_ = 1.0 - step_;
}

double SolidDepthLayers::nextLayer() {
  const double layer = next_;
  if (left_ > 0) {
    --left_;
    next_ -= step_;
  }
  return layer;
}
