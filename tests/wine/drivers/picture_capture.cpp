// Runs the real saver run with the real glyph rain and reads its frames back
// from OpenGL, for the preview (whose child window X screenshots cannot show)
// and for full screen alike:
//   picture_capture [--still=SEED] preview|preview-resized|fullscreen OUTDIR SECONDS...
// At each of the given times after the first frame, the frame about to be
// presented is read back and written to OUTDIR/<mode>-<seconds>s.ppm; the run
// ends after the last. With preview-resized, the host window's client area
// grows from 320 x 240 to 480 x 360 once the first frame is written. With
// --still, the rain is made from the given seed by ten seconds of fixed
// updates before the first frame and then stands still (fall speed 0), so
// that runs under different settings show the same glyphs in the same places
// and their pictures can be compared. Settings come from the registry as in a normal run, the
// artwork from this program's own resources. Prints one line per frame
// written ("wrote PATH WIDTHxHEIGHT") and exits with 0 (2 on bad arguments,
// 1 when no frame could be written). With the first frame it also reads back
// the glyph texture as OpenGL holds it, writes its alpha to
// OUTDIR/<mode>-glyphs.pgm (top row first) and prints the number of solid
// glyph meshes ("glyph meshes N").
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "effect/GlyphRainEffect.h"
#include "effect/GraphicsHost.h"
#include "shell/RunState.h"
#include "support/MachineServices.h"

namespace {
RECT frameForClient(int width, int height) {
  RECT frame = {0, 0, width, height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  return frame;
}

void setClientSize(HWND window, int width, int height) {
  const RECT frame = frameForClient(width, height);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The platform's host, reading the back buffer before the swaps that are due.
class CapturingHost final : public GraphicsHost {
 public:
  CapturingHost(std::string prefix, std::vector<double> times) : prefix(std::move(prefix)), times(std::move(times)) {}

  HWND resizedAfterFirstFrame = nullptr;  // a preview host to grow once the first frame is written
  GlyphRainEffect* effect = nullptr;      // whose glyph texture and meshes the first frame reports

  bool clientSize(WindowHandle window, int& width, int& height) override {
    return platformGraphicsHost().clientSize(window, width, height);
  }
  bool createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) override {
    if (stillEffect) makeStill(*stillEffect);
    stillEffect = nullptr;
    return platformGraphicsHost().createContext(dc, smoothEdges, context);
  }

  GlyphRainEffect* stillEffect = nullptr;  // to be made still from stillSeed at the first context
  unsigned stillSeed = 0;
  bool destroyContext(DeviceContext dc, GlRenderContext context) override {
    return platformGraphicsHost().destroyContext(dc, context);
  }
  void presentFrame(DeviceContext dc) override {
    if (!started) {
      sinceFirstFrame.start();
      started = true;
    }
    if (next < times.size() && sinceFirstFrame.elapsedSeconds() >= times[next]) {
      if (writeFrame(dc, times[next])) ++written;
      if (next == 0) writeGlyphTexture();
      if (next == 0 && resizedAfterFirstFrame) setClientSize(resizedAfterFirstFrame, 480, 360);
      if (++next == times.size()) PostQuitMessage(0);
    }
    platformGraphicsHost().presentFrame(dc);
  }

  int written = 0;

 private:
  // The scene set up, ten seconds of rain from the seed, then frozen in place.
  void makeStill(GlyphRainEffect& effect) {
    constexpr float kUpdateSeconds = 1.0f / 30.0f;
    effect.random.seed(stillSeed);
    effect.glyphStreams.fillTapes(effect.glyphMeshes.count());
    for (int i = 0; i < 300; ++i) effect.glyphStreams.advanceGlyphs(kUpdateSeconds, effect.cameraZTranslation());
    effect.settings.fallSpeed = 0.0f;
  }

  // The whole client area, every monitor's viewport in it.
  bool writeFrame(DeviceContext dc, double seconds) {
    RECT client{};
    if (!GetClientRect(WindowFromDC(dc), &client)) return false;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "-%gs.ppm", seconds);
    const std::string path = prefix + suffix;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y)  // OpenGL rows run bottom up, the picture's top down
      std::fwrite(rgb.data() + static_cast<std::size_t>(y) * width * 3, 1, static_cast<std::size_t>(width) * 3, file);
    std::fclose(file);
    std::printf("wrote %s %dx%d\n", path.c_str(), width, height);
    std::fflush(stdout);
    return true;
  }

  void writeGlyphTexture() {
    if (!effect) return;
    const Texture& texture = effect->glyphTexture;
    if (texture.width() <= 0 || texture.height() <= 0) return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture.glName());
    std::vector<unsigned char> alpha(static_cast<std::size_t>(texture.width()) * texture.height());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    const std::string path = prefix + "-glyphs.pgm";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fprintf(file, "P5\n%d %d\n255\n", texture.width(), texture.height());
    for (int y = texture.height() - 1; y >= 0; --y)
      std::fwrite(alpha.data() + static_cast<std::size_t>(y) * texture.width(), 1, static_cast<std::size_t>(texture.width()), file);
    std::fclose(file);
    std::printf("glyph meshes %d\n", static_cast<int>(effect->glyphMeshes.count()));
    std::fflush(stdout);
  }

  std::string prefix;
  std::vector<double> times;
  std::size_t next = 0;
  bool started = false;
  FrameClock sinceFirstFrame{wine_test::machineServices().clock};
};

HWND createPreviewHost() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "GlyphRainCapturePreviewHost";
  RegisterClassA(&windowClass);
  const RECT frame = frameForClient(320, 240);
  return CreateWindowExA(0, windowClass.lpszClassName, "preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance,
                         nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  unsigned stillSeed = 0;
  const bool still = argc > 1 && std::sscanf(argv[1], "--still=%u", &stillSeed) == 1;
  if (still) {
    --argc;
    ++argv;
  }
  if (argc < 4) return 2;
  const bool resized = std::strcmp(argv[1], "preview-resized") == 0;
  const bool preview = resized || std::strcmp(argv[1], "preview") == 0;
  if (!preview && std::strcmp(argv[1], "fullscreen") != 0) return 2;
  std::vector<double> times;
  for (int i = 3; i < argc; ++i) times.push_back(std::atof(argv[i]));

  CapturingHost host(std::string(argv[2]) + "/" + argv[1], times);
  GlyphRainEffect effect(wine_test::machineServicesWith(host));
  if (still) {
    host.stillEffect = &effect;
    host.stillSeed = stillSeed;
  }
  const HWND previewHost = preview ? createPreviewHost() : nullptr;
  if (resized) host.resizedAfterFirstFrame = previewHost;
  host.effect = &effect;
  RunState run{.runMode = preview ? Preview : FullScreen, .instanceHandle = GetModuleHandleA(nullptr), .activeSaver = &effect};
  effect.runState = &run;
  effect.runSaver(previewHost, SW_SHOWNORMAL);
  run.activeSaver = nullptr;
  if (previewHost) DestroyWindow(previewHost);
  return host.written > 0 ? 0 : 1;
}
