// What the effect needs from the window system to draw: the window's client
// size, an OpenGL context on its device context, and presenting a finished
// frame. A seam: the saver uses the platform's (WGL on Windows); the native
// drawing tests and benchmarks put an offscreen context behind it.
#pragma once
#include "base/PlatformTypes.h"

class GraphicsHost {
 public:
  virtual ~GraphicsHost() = default;
  // The client area of `window` in pixels; false (and 0 × 0) when unknown.
  virtual bool clientSize(WindowHandle window, int& width, int& height) = 0;
  // A new OpenGL context on `dc`, made current; false when none could be made.
  // smoothEdges is the stored "Smooth edges" setting (shell/SmoothEdges.h):
  // whether to look for a multisampled pixel format first.
  virtual bool createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) = 0;
  // Releases and deletes a context made by createContext; false on failure.
  virtual bool destroyContext(DeviceContext dc, GlRenderContext context) = 0;
  // Shows the frame just drawn (swaps the buffers of `dc`).
  virtual void presentFrame(DeviceContext dc) = 0;
};

// The platform's host (GraphicsHost_win.cpp). The native build has no window
// system: its host reports no client area and makes no context
// (GraphicsHost_posix.cpp), so there the effect draws only through a host the
// caller supplies.
GraphicsHost& platformGraphicsHost();
