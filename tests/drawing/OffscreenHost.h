// The effect's graphics host over an offscreen OSMesa frame, for the drawing
// tests and benchmarks.
#pragma once
#include <GL/gl.h>

#include "OffscreenContext.h"
#include "effect/GraphicsHost.h"

// The offscreen frame behind the effect's graphics host: the client area is
// the frame, "creating" a context keeps the OSMesa one current, presenting
// finishes the frame so it can be read.
class OffscreenHost final : public GraphicsHost {
 public:
  explicit OffscreenHost(OffscreenContext& frame) : frame(frame) {}
  bool clientSize(WindowHandle, int& width, int& height) override {
    width = clientWidth > 0 ? clientWidth : frame.width();
    height = clientHeight > 0 ? clientHeight : frame.height();
    return true;
  }
  bool createContext(DeviceContext, int smoothEdges, GlRenderContext* context) override {
    ++created;
    askedSmoothEdges = smoothEdges;
    *context = reinterpret_cast<GlRenderContext>(&frame);
    return true;
  }
  bool destroyContext(DeviceContext, GlRenderContext) override {
    ++destroyed;
    return true;
  }
  void presentFrame(DeviceContext) override {
    ++presented;
    glFinish();
  }

  // A client area other than the frame's, when set (a window being resized).
  int clientWidth = 0;
  int clientHeight = 0;
  int created = 0;  // contexts "made" and "destroyed" through the host
  int destroyed = 0;
  int presented = 0;
  int askedSmoothEdges = -1;  // the setting the last context was asked for with

 private:
  OffscreenContext& frame;
};
