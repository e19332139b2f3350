// Giving a window's device context an OpenGL rendering context, and taking it
// away again. The pixel format is chosen by score (PixelFormatChoice.h) among
// all the device context offers, with the platform's nearest match for a fixed
// request as the fallback. Windows only (GlContext_win.cpp).
#pragma once
#include "base/PlatformTypes.h"

// Sets the best pixel format on `dc`, creates a context and makes it current on
// the calling thread; true on success. `pixelFormatIndex`, when given, receives
// the chosen format. The three pixel-format failures are reported in a message box.
bool createGlContext(DeviceContext dc, GlRenderContext* context, int* pixelFormatIndex = nullptr);

// Makes no context current on `dc`, then deletes `context`; true when both worked.
bool destroyGlContext(DeviceContext dc, GlRenderContext context);
