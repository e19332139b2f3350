// Giving a window's device context an OpenGL rendering context, and taking it
// away again. The pixel format is chosen by score (PixelFormatChoice.h) among
// all the device context offers, with the platform's nearest match for a fixed
// request as the fallback; smooth edges first look for a multisampled one
// through the pixel-format extension. Windows only (GlContext_win.cpp).
#pragma once
#include "base/PlatformTypes.h"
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
