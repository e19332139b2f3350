#include <windows.h>
#include <GL/gl.h>
#include <GL/wglext.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ProductTexts.h"
#include "base/ScopedHandles.h"
#include "shell/GlContext.h"
#include "shell/PixelFormatChoice.h"
#include "shell/SmoothEdges.h"
#include "base/WideText.h"

namespace {
void showGlError(const std::string& text) {
  MessageBoxW(nullptr, wideOf(text).c_str(), wideOf(plainText(texts::kGlErrorCaption)).c_str(), MB_OK);
}

PIXELFORMATDESCRIPTOR emptyDescriptor() {
  PIXELFORMATDESCRIPTOR descriptor{};
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  return descriptor;
}

int bestScoredFormat(HDC dc) {
  return chooseBestPixelFormat([dc](int index, PixelFormatTraits& traits) {
    PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
    if (!DescribePixelFormat(dc, index, sizeof descriptor, &descriptor)) return false;
    traits = {descriptor.dwFlags, descriptor.iPixelType, descriptor.cColorBits, descriptor.cDepthBits};
    return true;
  });
}

std::string currentRenderer() {
  const GLubyte* text = glGetString(GL_RENDERER);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// True when the current context's platform lists the extension by its whole name.
bool listsExtension(const char* extensions, std::string_view name) {
  const std::string_view all = extensions ? extensions : "";
  for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
    const bool startsWord = at == 0 || all[at - 1] == ' ';
    const bool endsWord = at + name.size() == all.size() || all[at + name.size()] == ' ';
    if (startsWord && endsWord) return true;
  }
  return false;
}

template <typename Function>
Function extensionFunction(const char* name) {
  // Some drivers answer 1, 2, 3 or -1 instead of null for a function they lack.
  const PROC found = wglGetProcAddress(name);
  const auto value = reinterpret_cast<INT_PTR>(found);
  if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

// The multisampled format for `dc` that smooth edges ask for, or 0 when the
// setting, the renderer or the driver says no: found through a probe context,
// by asking the pixel-format extension for every double-buffered RGBA window
// format with a sample buffer and reading back what each one is.
int multisampledFormat(HDC dc, int smoothEdges, int scoredFormat) {
  if (smoothEdges == kSmoothEdgesOff) return 0;
  const ProbeGlContext probe(nullptr, scoredFormat);
  if (!probe.isCurrent() || !wantsMultisampling(smoothEdges, currentRenderer())) return 0;
  const auto extensionsOf = extensionFunction<PFNWGLGETEXTENSIONSSTRINGARBPROC>("wglGetExtensionsStringARB");
  if (!extensionsOf) return 0;
  const char* extensions = extensionsOf(dc);
  if (!listsExtension(extensions, "WGL_ARB_pixel_format") || !listsExtension(extensions, "WGL_ARB_multisample"))
    return 0;
  const auto choose = extensionFunction<PFNWGLCHOOSEPIXELFORMATARBPROC>("wglChoosePixelFormatARB");
  const auto describe = extensionFunction<PFNWGLGETPIXELFORMATATTRIBIVARBPROC>("wglGetPixelFormatAttribivARB");
  if (!choose || !describe) return 0;

  const int wanted[] = {WGL_DRAW_TO_WINDOW_ARB, GL_TRUE, WGL_SUPPORT_OPENGL_ARB, GL_TRUE, WGL_DOUBLE_BUFFER_ARB, GL_TRUE,
                        WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB, WGL_SAMPLE_BUFFERS_ARB, 1, WGL_SAMPLES_ARB, 2, 0};
  int listed[256];
  UINT count = 0;
  if (!choose(dc, wanted, nullptr, 256, listed, &count)) return 0;
  const int asked[] = {WGL_DRAW_TO_WINDOW_ARB, WGL_SUPPORT_OPENGL_ARB, WGL_DOUBLE_BUFFER_ARB, WGL_PIXEL_TYPE_ARB,
                       WGL_ACCELERATION_ARB,   WGL_COLOR_BITS_ARB,     WGL_DEPTH_BITS_ARB,    WGL_SAMPLE_BUFFERS_ARB,
                       WGL_SAMPLES_ARB};
  std::vector<SampledPixelFormat> formats;
  for (UINT i = 0; i < count && i < 256; ++i) {
    int value[std::size(asked)] = {};
    if (!describe(dc, listed[i], 0, std::size(asked), asked, value)) continue;
    SampledPixelFormat format;
    format.index = listed[i];
    using namespace pixel_format_flags;
    format.traits.flags = (value[0] ? kDrawToWindow : 0) | (value[1] ? kSupportOpenGl : 0) | (value[2] ? kDoubleBuffer : 0);
    // The extension's acceleration in the description's generic flags.
    if (value[4] == WGL_GENERIC_ACCELERATION_ARB) format.traits.flags |= kGenericFormat | kGenericAccelerated;
    if (value[4] == WGL_NO_ACCELERATION_ARB) format.traits.flags |= kGenericFormat;
    format.traits.pixelType = value[3] == WGL_TYPE_RGBA_ARB ? kPixelTypeRgba : -1;
    format.traits.colorBits = value[5];
    format.traits.depthBits = value[6];
    format.sampleBuffers = value[7];
    format.samples = value[8];
    formats.push_back(format);
  }
  return chooseMultisampledPixelFormat(formats);
}
}  // namespace

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the platform's version-1 pixel format description");

namespace {
// Sets the multisampled format smooth edges ask for on `dc`; false, with the
// window's format still unset, when there is none or the platform refuses it,
// so that the scored choice can follow.
bool setMultisampledFormat(HDC dc, int smoothEdges, int scoredFormat, int& format) {
  const int found = multisampledFormat(dc, smoothEdges, scoredFormat);
  PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
  if (found == 0 || !DescribePixelFormat(dc, found, sizeof descriptor, &descriptor) ||
      !SetPixelFormat(dc, found, &descriptor))
    return false;
  format = found;
  return true;
}

// The scored choice, with the platform's nearest match to a fixed request as
// its fallback; each failure is reported in a message box.
bool setScoredFormat(HDC dc, int scoredFormat, int& format) {
  PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
  format = scoredFormat;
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
  if (!SetPixelFormat(dc, format, &descriptor)) {
    showGlError(plainText(texts::kSetPixelFormatFailedText));
    return false;
  }
  return true;
}
}  // namespace

ProbeGlContext::ProbeGlContext(WindowHandle owner, std::optional<int> scoredFormat)
    : previousDc_(wglGetCurrentDC()),
      previousContext_(wglGetCurrentContext()),
      window_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 16, 16, owner, nullptr, GetModuleHandleW(nullptr),
                              nullptr)) {
  if (!window_.get()) return;
  dc_.reset(window_.get());
  const HDC dc = dc_.get();
  if (!dc) return;
  if (scoredFormat) {
    PIXELFORMATDESCRIPTOR descriptor = emptyDescriptor();
    if (*scoredFormat == 0 || !DescribePixelFormat(dc, *scoredFormat, sizeof descriptor, &descriptor) ||
        !SetPixelFormat(dc, *scoredFormat, &descriptor))
      return;
  } else {
    int format = 0;
    if (!setScoredFormat(dc, bestScoredFormat(dc), format)) return;
  }
  context_ = wglCreateContext(dc);
  if (context_ && !wglMakeCurrent(dc, context_)) {
    wglDeleteContext(context_);
    context_ = nullptr;
  }
}

ProbeGlContext::~ProbeGlContext() {
  if (!context_) return;
  wglMakeCurrent(previousDc_, previousContext_);
  wglDeleteContext(context_);
}

bool createGlContext(DeviceContext dc, GlRenderContext* context, int smoothEdges, int* pixelFormatIndex) {
  // The formats are the display's, the same for the probe's window and this
  // one: described and scored once (some hundreds of descriptions).
  const int scored = bestScoredFormat(dc);
  int format = 0;
  if (!setMultisampledFormat(dc, smoothEdges, scored, format) && !setScoredFormat(dc, scored, format)) return false;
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
