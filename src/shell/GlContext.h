// Giving a window's device context an OpenGL rendering context, and taking it
// away again. The pixel format is chosen by score (PixelFormatChoice.h) among
// all the device context offers, with the platform's nearest match for a fixed
// request as the fallback; smooth edges first look for a multisampled one
// through the pixel-format extension. Windows only (GlContext_win.cpp).
#pragma once
#include <optional>

#include "base/PlatformTypes.h"
#include "base/ScopedHandles.h"
#include "shell/SmoothEdges.h"

// Sets the best pixel format on `dc`, creates a context and makes it current on
// the calling thread; true on success. With smoothEdges (SmoothEdges.h) other
// than "Off", and where the renderer and driver allow it, the format is the
// best multisampled one (PixelFormatChoice.h); otherwise the best scored.
// `pixelFormatIndex`, when given, receives the chosen format. The three
// pixel-format failures are reported in a message box.
bool createGlContext(DeviceContext dc, GlRenderContext* context, int smoothEdges = kSmoothEdgesOff, int* pixelFormatIndex = nullptr);

// Makes no context current on `dc`, then deletes `context`; true when both worked.
bool destroyGlContext(DeviceContext dc, GlRenderContext context);

// An OpenGL context on a hidden window of our own, current while the object
// lives, for asking the platform what it offers: a window keeps its first pixel
// format for good, so a caller's window must never be the one probed. Whatever
// was current before is current again afterwards.
class ProbeGlContext {
 public:
  // The hidden window is owned by `owner` (null: none). Its pixel format is
  // `scoredFormat` when given (the best scored format of the caller's display,
  // which the probe's shares; 0: none, and no context), else chosen as
  // createGlContext chooses a format without smooth edges.
  explicit ProbeGlContext(WindowHandle owner = nullptr, std::optional<int> scoredFormat = std::nullopt);
  ~ProbeGlContext();
  ProbeGlContext(const ProbeGlContext&) = delete;
  ProbeGlContext& operator=(const ProbeGlContext&) = delete;

  bool isCurrent() const { return context_ != nullptr; }

 private:
  DeviceContext previousDc_;
  GlRenderContext previousContext_;
  ScopedWindow window_;        // destroyed last,
  WindowDeviceContext dc_;     // after its device context is released
  GlRenderContext context_ = nullptr;
};
