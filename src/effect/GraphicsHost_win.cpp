/*
 * Passes the effect's drawing needs on to Win32 and the shell's WGL helpers, holding no state
 * itself, so the caller keeps the device context and the GL context.
 */
#include <windows.h>

#include "effect/GraphicsHost.h"
#include "shell/GlContext.h"

namespace {
class WindowsGraphicsHost final : public GraphicsHost {
 public:
  bool clientSize(WindowHandle window, int& width, int& height) override {
    RECT client{};
    // Zeroed before the query, so a failed call still leaves 0 × 0.
    width = 0;
    height = 0;
    if (!GetClientRect(window, &client)) return false;
    width = client.right - client.left;
    height = client.bottom - client.top;
    return true;
  }
  bool createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) override {
    return createGlContext(dc, context, smoothEdges);
  }
  bool destroyContext(DeviceContext dc, GlRenderContext context) override { return destroyGlContext(dc, context); }
  void presentFrame(DeviceContext dc) override { SwapBuffers(dc); }
};
}  // namespace

GraphicsHost& platformGraphicsHost() {
  static WindowsGraphicsHost host;
  return host;
}
