// Runs the real saver run (runSaver) with a probe effect instead of the glyph
// rain, so the end-to-end tests can see what the run hands to an effect:
//   saver_run_probe fullscreen SECONDS
//   saver_run_probe preview HOST_WINDOW SECONDS
// The probe makes an OpenGL context in initialize, clears every frame to a
// fixed blue and reads a pixel back, counts the frames, and ends the run by
// returning -1 from runFrame SECONDS after its first frame. It prints
//   frames=N seconds=S readback=OK|BAD pixelFormat=I initialized=1 shutDown=1
// and exits with 0 (2 on bad arguments).
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/GlContext.h"
#include "shell/RunMode.h"
#include "shell/SaverFramework.h"

namespace {
constexpr unsigned char kProbeBlue[3] = {0, 128, 255};

class ProbeSaver : public SaverFramework {
 public:
  explicit ProbeSaver(float seconds) : stopAfterSeconds(seconds) {}

  int initialize(WindowHandle window, DeviceContext dc) override {
    initialized = true;
    return createGlContext(dc, &context, &pixelFormat) ? 0 : -1;
  }

  int runFrame(WindowHandle window, DeviceContext dc) override {
    if (frames == 0) sinceFirstFrame.reset();
    ++frames;
    glClearColor(kProbeBlue[0] / 255.0f, kProbeBlue[1] / 255.0f, kProbeBlue[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    for (int c = 0; c < 3; ++c)
      if (std::abs(pixel[c] - kProbeBlue[c]) > 1) readbackOk = false;
    SwapBuffers(dc);
    measuredSeconds = sinceFirstFrame.elapsedSeconds();
    return measuredSeconds >= stopAfterSeconds ? -1 : 0;
  }

  int shutDown(WindowHandle window, DeviceContext dc) override {
    shutDownCalled = true;
    if (context) destroyGlContext(dc, context);
    context = nullptr;
    return 0;
  }

  float stopAfterSeconds;
  FrameClock sinceFirstFrame;
  float measuredSeconds = 0.0f;
  int frames = 0;
  bool readbackOk = true;
  bool initialized = false;
  bool shutDownCalled = false;
  int pixelFormat = 0;
  GlRenderContext context = nullptr;
};
}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 4 && std::strcmp(argv[1], "preview") == 0;
  const bool fullScreen = argc == 3 && std::strcmp(argv[1], "fullscreen") == 0;
  if (!preview && !fullScreen) return 2;
  const HWND host = preview ? reinterpret_cast<HWND>(std::strtoll(argv[2], nullptr, 10)) : nullptr;
  ProbeSaver saver(static_cast<float>(std::atof(argv[argc - 1])));

  runMode = preview ? Preview : FullScreen;
  instanceHandle = GetModuleHandleA(nullptr);
  activeSaver = &saver;
  saver.runSaver(host, SW_SHOWNORMAL);
  activeSaver = nullptr;

  std::printf("frames=%d seconds=%.3f readback=%s pixelFormat=%d initialized=%d shutDown=%d\n", saver.frames,
              saver.measuredSeconds, saver.readbackOk ? "OK" : "BAD", saver.pixelFormat, saver.initialized ? 1 : 0,
              saver.shutDownCalled ? 1 : 0);
  return 0;
}
