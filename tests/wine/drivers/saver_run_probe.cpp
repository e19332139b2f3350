// Runs the real saver run (runSaver) with a probe effect instead of the glyph
// rain, so the end-to-end tests can see what the run hands to an effect:
//   saver_run_probe fullscreen SECONDS [fail-initialize]
//   saver_run_probe preview HOST_WINDOW SECONDS
// Like the glyph rain, the probe makes its OpenGL context in setUpGraphics
// (called from its initialize, and by the run for a re-created window); it
// clears every frame to a fixed blue and reads a pixel back (with
// fail-initialize its initialize fails instead, after making the context), counts the frames, and ends the run by
// returning -1 from runFrame SECONDS after its first frame. It prints
//   frames=N seconds=S readback=OK|BAD pixelFormat=I initialized=1 shutDown=1 longestGap=G
//   depthDuring=D depthAfter=A setUps=U saverRunningDuring=R saverRunningAfter=Q
//   window=WxH screen=SxT phases=F:S:C,...
// (G: the longest time between two frames, in seconds; D and A: the display's
// colour depth as this process sees it during and after the run; U: the calls
// of setUpGraphics; R and Q: whether the system's screen-saver-running state
// was set during and after the run; W, H: the saver window's size and S, T the
// screen's, both at initialize; the phases are the stretches of the run between
// the power-setting changes its window received, from the first frame to the
// end of the frame loop, each with its frames F, its length S in seconds and the process's CPU
// seconds C, from GetProcessTimes) and exits
// with 0 (2 on bad arguments).
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/GlContext.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "support/MachineServices.h"
#include "support/ProcessTimes.h"

namespace {
constexpr unsigned char kProbeBlue[3] = {0, 128, 255};

int currentDisplayDepth() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  return EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) ? static_cast<int>(mode.dmBitsPerPel) : 0;
}

// Frames, seconds and CPU seconds between two power-setting changes.
class PhaseLog {
 public:
  void start() { beginPhase(); }
  void countFrame() { ++frames_; }
  // A change arrived: the phase so far is over and the next begins.
  void mark() {
    endPhase();
    beginPhase();
  }
  std::string report() {
    endPhase();
    return text_;
  }

 private:
  void beginPhase() {
    clock_.reset();
    cpuAtStart_ = wine_test::processCpuSeconds();
    frames_ = 0;
  }
  void endPhase() {
    char phase[64];
    std::snprintf(phase, sizeof phase, "%s%d:%.3f:%.3f", text_.empty() ? "" : ",", frames_, clock_.elapsedSeconds(),
                  wine_test::processCpuSeconds() - cpuAtStart_);
    text_ += phase;
  }

  FrameClock clock_{wine_test::machineServices().clock};
  double cpuAtStart_ = 0.0;
  int frames_ = 0;
  std::string text_;
};

int screenSaverRunning() {
  BOOL running = FALSE;
  return SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) ? (running ? 1 : 0) : -1;
}

class ProbeSaver : public SaverFramework {
 public:
  ProbeSaver(float seconds, bool failInitialize)
      : SaverFramework(wine_test::machineServices()), stopAfterSeconds(seconds), failInitialize(failInitialize) {}

  int initialize(WindowHandle window, DeviceContext dc) override {
    initialized = true;
    depthDuringRun = currentDisplayDepth();
    saverRunningDuringRun = screenSaverRunning();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    windowWidth = bounds.right - bounds.left;
    windowHeight = bounds.bottom - bounds.top;
    screenWidth = GetSystemMetrics(SM_CXSCREEN);
    screenHeight = GetSystemMetrics(SM_CYSCREEN);
    return setUpGraphics(window, dc) >= 0 && !failInitialize ? 0 : -1;
  }

  int setUpGraphics(WindowHandle window, DeviceContext dc) override {
    ++setUps;
    releaseContext();
    if (!createGlContext(dc, &context, kSmoothEdgesOff, &pixelFormat)) return -1;
    contextDc = dc;
    return 0;
  }

  int windowMessageHook(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) override {
    if (message == WM_POWERBROADCAST && w == PBT_POWERSETTINGCHANGE && frames > 0) phases.mark();
    return 0;  // the run handles the change itself
  }

  int runFrame(WindowHandle window, DeviceContext dc) override {
    if (frames == 0) {
      sinceFirstFrame.reset();
      phases.start();
    }
    phases.countFrame();
    if (frames > 0 && sinceLastFrame.elapsedSeconds() > longestGap) longestGap = sinceLastFrame.elapsedSeconds();
    sinceLastFrame.reset();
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
    if (frames > 0) phaseReport = phases.report();
    releaseContext();
    return 0;
  }

  void releaseContext() {
    if (context) destroyGlContext(contextDc, context);
    context = nullptr;
    contextDc = nullptr;
  }

  float stopAfterSeconds;
  bool failInitialize;
  FrameClock sinceFirstFrame{services.clock};
  PhaseLog phases;
  std::string phaseReport = "none";
  FrameClock sinceLastFrame{services.clock};
  float longestGap = 0.0f;
  float measuredSeconds = 0.0f;
  int frames = 0;
  bool readbackOk = true;
  bool initialized = false;
  bool shutDownCalled = false;
  int pixelFormat = 0;
  int depthDuringRun = 0;
  int setUps = 0;
  int saverRunningDuringRun = -1;
  int windowWidth = 0, windowHeight = 0, screenWidth = 0, screenHeight = 0;
  GlRenderContext context = nullptr;
  DeviceContext contextDc = nullptr;
};
}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 4 && std::strcmp(argv[1], "preview") == 0;
  const bool fullScreen = (argc == 3 || argc == 4) && std::strcmp(argv[1], "fullscreen") == 0;
  const bool failInitialize = fullScreen && argc == 4 && std::strcmp(argv[3], "fail-initialize") == 0;
  if (!preview && !fullScreen) return 2;
  if (fullScreen && argc == 4 && !failInitialize) return 2;
  const HWND host = preview ? reinterpret_cast<HWND>(std::strtoll(argv[2], nullptr, 10)) : nullptr;
  ProbeSaver saver(static_cast<float>(std::atof(argv[preview ? 3 : 2])), failInitialize);

  RunState run{.runMode = preview ? Preview : FullScreen, .instanceHandle = GetModuleHandleA(nullptr), .activeSaver = &saver};
  saver.runState = &run;
  saver.runSaver(host, SW_SHOWNORMAL);
  run.activeSaver = nullptr;

  std::printf("frames=%d seconds=%.3f readback=%s pixelFormat=%d initialized=%d shutDown=%d longestGap=%.3f "
              "depthDuring=%d depthAfter=%d setUps=%d saverRunningDuring=%d saverRunningAfter=%d window=%dx%d screen=%dx%d "
              "phases=%s\n",
              saver.frames, saver.measuredSeconds, saver.readbackOk ? "OK" : "BAD", saver.pixelFormat,
              saver.initialized ? 1 : 0, saver.shutDownCalled ? 1 : 0, saver.longestGap, saver.depthDuringRun,
              currentDisplayDepth(), saver.setUps, saver.saverRunningDuringRun, screenSaverRunning(), saver.windowWidth,
              saver.windowHeight, saver.screenWidth, saver.screenHeight, saver.phaseReport.c_str());
  return 0;
}
