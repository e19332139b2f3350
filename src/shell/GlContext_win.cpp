/*
 * Gives a device context a current OpenGL context in fixed steps: choose a pixel format, describe
 * it, set it, create the context, make it current. Each step needs the one before, so the first
 * failure ends the call with false. destroyGlContext undoes the last two steps; the pixel format
 * stays on the device context.
 */
#include <windows.h>

#include "shell/GlContext.h"
#include "shell/PixelFormatChoice.h"
#include "base/ProductTexts.h"

namespace {
void showGlError(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), plainText(texts::kGlErrorCaption).c_str(), MB_OK);
}

PIXELFORMATDESCRIPTOR emptyDescriptor() {
  PIXELFORMATDESCRIPTOR descriptor{};
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  return descriptor;
}

// An index the platform cannot describe makes the callback return false. A result of 0 means no
// format qualified, which sends createGlContext to its fallback.
int bestScoredFormat(HDC dc) {
  return chooseBestPixelFormat([dc](int index, PixelFormatTraits& traits) {
    PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
    if (!DescribePixelFormat(dc, index, sizeof descriptor, &descriptor)) return false;
    traits = {descriptor.dwFlags, descriptor.iPixelType, descriptor.cColorBits, descriptor.cDepthBits};
    return true;
  });
}
}  // namespace

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the platform's version-1 pixel format description");

bool createGlContext(DeviceContext dc, GlRenderContext* context, int* pixelFormatIndex) {
  PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
  int format = bestScoredFormat(dc);
  if (format == 0) {
    // No double-buffered RGBA window format: let the platform find the nearest to a fixed request.
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_GENERIC_ACCELERATED;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = 24;
    descriptor.cDepthBits = 32;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    format = ChoosePixelFormat(dc, &descriptor);
    if (format == 0) {
      showGlError(plainText(texts::kChoosePixelFormatFailedText));
      return false;
    }
  } else if (!DescribePixelFormat(dc, format, sizeof descriptor, &descriptor)) {
    showGlError(plainText(texts::kDescribePixelFormatFailedText));
    return false;
  }
  // A window's pixel format can be set only once, so the choice must be final here, and
  // wglCreateContext needs it set.
  if (!SetPixelFormat(dc, format, &descriptor)) {
    showGlError(plainText(texts::kSetPixelFormatFailedText));
    return false;
  }
  if (pixelFormatIndex) *pixelFormatIndex = format;
  *context = wglCreateContext(dc);
  if (!*context) return false;
  return wglMakeCurrent(dc, *context) != FALSE;
}

bool destroyGlContext(DeviceContext dc, GlRenderContext context) {
  // The context is released first; if that fails, it is not deleted.
  if (!wglMakeCurrent(dc, nullptr)) return false;
  return wglDeleteContext(context) != FALSE;
}
