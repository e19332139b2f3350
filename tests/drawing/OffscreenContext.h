// An OSMesa offscreen OpenGL context with an RGBA frame in memory, made
// current on construction; the drawing tests read pixels back from it.
#pragma once
#include <GL/osmesa.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class OffscreenContext {
 public:
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool isValid() const { return context_ != nullptr; }
  // Makes this context current again after another one was.
  bool makeCurrent();
  int width() const { return width_; }
  int height() const { return height_; }

  struct Pixel {
    std::uint8_t r, g, b, a;
  };
  // Pixel at (x, y) with y = 0 at the bottom row, as OpenGL counts; throws
  // std::out_of_range outside the frame.
  Pixel pixel(int x, int y) const;

 private:
  OSMesaContext context_ = nullptr;
  int width_;
  int height_;
  std::vector<std::uint8_t> frame_;
};
