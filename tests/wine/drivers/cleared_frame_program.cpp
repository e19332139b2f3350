// The least an OpenGL program under this system can do before its first frame,
// as the yardstick of the saver's start-up (scripts/startup-report.sh): a
// full-screen top-most popup, a double-buffered RGBA pixel format asked as the
// saver asks when it has no better one, a context, one cleared frame presented.
//   cleared_frame_program [SECONDS]
// Prints
//   firstFrameMs=T pixelFormat=I colorBits=C depthBits=D
// (T: from the process's creation to just after the present, in milliseconds)
// and exits with 0, or 1 when a step failed. Given SECONDS, it then presents
// cleared frames as fast as it can for that long, the ceiling of any picture
// here (scripts/frame-rate-report.sh), and prints
//   clearedFrames=N seconds=S fps=F cpuSecondsPerSecond=C
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "shell/FirstFrameNote.h"
#include "support/ProcessTimes.h"

namespace {
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  return DefWindowProcA(window, message, w, l);
}

// Cleared frames presented back to back for `seconds`, the messages handled between them.
void presentClearedFrames(HDC dc, double seconds) {
  const double start = wine_test::counterSeconds();
  const double cpuAtStart = wine_test::processCpuSeconds();
  long frames = 0;
  double now = start;
  while (now - start < seconds) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SwapBuffers(dc);
    ++frames;
    now = wine_test::counterSeconds();
  }
  const double span = now - start;
  std::printf("clearedFrames=%ld seconds=%.3f fps=%.1f cpuSecondsPerSecond=%.3f\n", frames, span,
              static_cast<double>(frames) / span, (wine_test::processCpuSeconds() - cpuAtStart) / span);
}
}  // namespace

int main(int argc, char** argv) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "ClearedFrameProgram";
  if (!RegisterClassA(&windowClass)) return 1;
  const HWND window = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0,
                                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                      nullptr, instance, nullptr);
  if (!window) return 1;
  const HDC dc = GetDC(window);

  PIXELFORMATDESCRIPTOR request{};
  request.nSize = sizeof request;
  request.nVersion = 1;
  request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  request.iPixelType = PFD_TYPE_RGBA;
  request.cColorBits = 24;
  request.cDepthBits = 32;
  request.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(dc, &request);
  PIXELFORMATDESCRIPTOR chosen{};
  if (format == 0 || !DescribePixelFormat(dc, format, sizeof chosen, &chosen) || !SetPixelFormat(dc, format, &chosen))
    return 1;
  const HGLRC context = wglCreateContext(dc);
  if (!context || !wglMakeCurrent(dc, context)) return 1;

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SwapBuffers(dc);
  const double firstFrameMs = processAgeMilliseconds();

  std::printf("firstFrameMs=%.1f pixelFormat=%d colorBits=%d depthBits=%d\n", firstFrameMs, format, chosen.cColorBits,
              chosen.cDepthBits);
  if (argc > 1 && std::atof(argv[1]) > 0.0) presentClearedFrames(dc, std::atof(argv[1]));
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return 0;
}
