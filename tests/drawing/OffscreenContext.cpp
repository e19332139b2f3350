/*
 * Lets OSMesa render into a vector that the object owns, so a pixel is read straight from memory
 * once drawing has finished.
 */
#include "OffscreenContext.h"

#include <GL/gl.h>

#include <stdexcept>

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height), frame_(static_cast<std::size_t>(width) * height * 4) {
  context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
  // A context that cannot be bound is dropped, so isValid() covers creation and binding alike.
  if (context_ && !makeCurrent()) {
    OSMesaDestroyContext(context_);
    context_ = nullptr;
  }
}

bool OffscreenContext::makeCurrent() {
  return OSMesaMakeCurrent(context_, frame_.data(), GL_UNSIGNED_BYTE, width_, height_);
}

OffscreenContext::~OffscreenContext() {
  if (context_) OSMesaDestroyContext(context_);
}

OffscreenContext::Pixel OffscreenContext::pixel(int x, int y) const {
  // A probe outside the frame is a mistake in the test, not a pixel to read.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the frame");
  glFinish();
  // Rows are packed without padding: in a frame 64 wide, pixel (63, 31) starts at byte (31 × 64 +
  // 63) × 4 = 8188.
  const std::uint8_t* p = frame_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}
