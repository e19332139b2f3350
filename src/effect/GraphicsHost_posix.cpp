/*
 * Stands in where there is no window system: every request fails, and presenting a frame does
 * nothing.
 */
#include "effect/GraphicsHost.h"

namespace {
class NoWindowSystemHost final : public GraphicsHost {
 public:
  bool clientSize(WindowHandle, int& width, int& height) override {
    width = 0;
    height = 0;
    return false;
  }
  bool createContext(DeviceContext, int, GlRenderContext*) override { return false; }
  bool destroyContext(DeviceContext, GlRenderContext) override { return false; }
  void presentFrame(DeviceContext) override {}
};
}  // namespace

GraphicsHost& platformGraphicsHost() {
  // Built at the first call; it holds no state.
  static NoWindowSystemHost host;
  return host;
}
