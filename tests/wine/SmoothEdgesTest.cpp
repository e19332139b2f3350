// The saver's OpenGL context on a real window under each "Smooth edges"
// choice: the format it ends up with, read back from OpenGL and from the
// pixel-format extension, against what the driver offers.
#include <gtest/gtest.h>
#include <windows.h>
#include <GL/gl.h>
#include <GL/wglext.h>

#include <iostream>
#include <string>
#include <vector>

#include "shell/GlContext.h"
#include "shell/SmoothEdges.h"

namespace {

constexpr GLenum kGlSampleBuffers = 0x80A8;
constexpr GLenum kGlSamples = 0x80A9;

struct ContextFacts {
  bool made = false;
  std::string renderer;
  GLint sampleBuffers = -1;  // as OpenGL reports them for the context
  GLint samples = -1;
  int formatSamples = -1;    // WGL_SAMPLES_ARB of the chosen format
  int multisampledFormatsOffered = -1;  // formats with a sample buffer and 2 to 4 samples
};

template <typename Function>
Function wglFunction(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

// The driver's formats with a sample buffer and 2 to 4 samples, asked with the context current.
int multisampledFormatsOffered(HDC dc) {
  const auto choose = wglFunction<PFNWGLCHOOSEPIXELFORMATARBPROC>("wglChoosePixelFormatARB");
  const auto describe = wglFunction<PFNWGLGETPIXELFORMATATTRIBIVARBPROC>("wglGetPixelFormatAttribivARB");
  if (!choose || !describe) return 0;
  const int wanted[] = {WGL_DRAW_TO_WINDOW_ARB, GL_TRUE, WGL_SUPPORT_OPENGL_ARB, GL_TRUE, WGL_DOUBLE_BUFFER_ARB, GL_TRUE,
                        WGL_SAMPLE_BUFFERS_ARB, 1, 0};
  int formats[512];
  UINT count = 0;
  if (!choose(dc, wanted, nullptr, 512, formats, &count)) return 0;
  int offered = 0;
  for (UINT i = 0; i < count && i < 512; ++i) {
    const int asked = WGL_SAMPLES_ARB;
    int samples = 0;
    if (describe(dc, formats[i], 0, 1, &asked, &samples) && samples >= 2 && samples <= 4) ++offered;
  }
  return offered;
}

ContextFacts contextFor(int smoothEdges) {
  ContextFacts facts;
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (!window) return facts;
  HDC dc = GetDC(window);
  GlRenderContext context = nullptr;
  int format = 0;
  if (dc && createGlContext(dc, &context, smoothEdges, &format)) {
    facts.made = true;
    facts.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glGetIntegerv(kGlSampleBuffers, &facts.sampleBuffers);
    glGetIntegerv(kGlSamples, &facts.samples);
    if (const auto describe = wglFunction<PFNWGLGETPIXELFORMATATTRIBIVARBPROC>("wglGetPixelFormatAttribivARB")) {
      const int asked = WGL_SAMPLES_ARB;
      if (!describe(dc, format, 0, 1, &asked, &facts.formatSamples)) facts.formatSamples = -1;
    }
    facts.multisampledFormatsOffered = multisampledFormatsOffered(dc);
    destroyGlContext(dc, context);
  }
  if (dc) ReleaseDC(window, dc);
  DestroyWindow(window);
  return facts;
}

}  // namespace

TEST(SmoothEdgesContext, OnIsMultisampledWhereTheDriverOffersItAutomaticNotOnASoftwareRendererOffNever) {
  const ContextFacts on = contextFor(kSmoothEdgesOn);
  const ContextFacts automatic = contextFor(kSmoothEdgesAutomatic);
  const ContextFacts off = contextFor(kSmoothEdgesOff);
  for (const ContextFacts* facts : {&on, &automatic, &off}) {
    ASSERT_TRUE(facts->made) << "every choice gets a context";
    ASSERT_GE(facts->multisampledFormatsOffered, 0);
  }
  std::cout << "renderer \"" << on.renderer << "\" offers " << on.multisampledFormatsOffered
            << " multisampled window formats; On: " << on.samples << " samples (format " << on.formatSamples
            << "), Automatic: " << automatic.samples << ", Off: " << off.samples << "\n";

  if (on.multisampledFormatsOffered > 0) {
    EXPECT_EQ(on.sampleBuffers, 1);
    EXPECT_GE(on.samples, 2);
    EXPECT_LE(on.samples, 4);
    EXPECT_EQ(on.formatSamples, on.samples) << "the format's samples are the context's";
  } else {
    EXPECT_EQ(on.sampleBuffers, 0) << "with nothing offered, On falls back to the plain format";
  }
  // This machine draws with Mesa's software renderer: Automatic keeps to one sample.
  ASSERT_TRUE(isSoftwareRenderer(automatic.renderer)) << automatic.renderer;
  EXPECT_EQ(automatic.sampleBuffers, 0);
  EXPECT_LE(automatic.formatSamples, 0);
  EXPECT_EQ(off.sampleBuffers, 0);
  EXPECT_LE(off.formatSamples, 0);
}
