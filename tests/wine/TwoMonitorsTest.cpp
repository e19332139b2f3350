// Full-screen runs on a desktop of two monitors (scripts/with-wine.sh
// --two-screens: 1024x768 at the origin and a wide 800x450 beside it on the
// right). "Every monitor" covers both with the rain, "Primary monitor only"
// leaves the second one to the desktop; each monitor keeps its own proportions. The suite needs that session; in a one-monitor
// session it fails at once rather than passing without looking.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/PictureShape.h"
#include "support/CapturedPicture.h"
#include "support/CapturedProcess.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

int monitorsNumber() { return numberOf(&SaverFramework::monitors); }

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    auto* rects = reinterpret_cast<std::vector<RECT>*>(list);
    // The primary first.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
      rects->insert(rects->begin(), info.rcMonitor);
    else
      rects->push_back(info.rcMonitor);
  }
  return TRUE;
}

std::vector<RECT> monitorsPrimaryFirst() {
  std::vector<RECT> rects;
  EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&rects));
  return rects;
}

bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

// A frame the capture driver wrote, with what this test measures in it.
struct Picture : CapturedPicture {
  // Share of the pixels inside r (window pixels from the top left) that are clearly green.
  double greenShare(const RECT& r) const {
    long green = 0, all = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x, ++all) {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        if (p[1] > 80 && p[1] > p[0] + 20) ++green;
      }
    return all ? static_cast<double>(green) / all : 0.0;
  }
};

// The bounding boxes of the lit shapes inside r that stand clear of its edges,
// each its own 4-connected group of pixels with a green above `lit`.
std::vector<RECT> litShapes(const CapturedPicture& picture, const RECT& r, int lit) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  const auto isLit = [&](int x, int y) {
    return picture.rgb[(static_cast<size_t>(r.top + y) * picture.width + r.left + x) * 3 + 1] > lit;
  };
  std::vector<RECT> shapes;
  std::vector<POINT> pending;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[static_cast<size_t>(y0) * w + x0] || !isLit(x0, y0)) continue;
      RECT box{x0, y0, x0 + 1, y0 + 1};
      pending.assign(1, POINT{x0, y0});
      seen[static_cast<size_t>(y0) * w + x0] = 1;
      while (!pending.empty()) {
        const POINT p = pending.back();
        pending.pop_back();
        box.left = std::min<LONG>(box.left, p.x), box.right = std::max<LONG>(box.right, p.x + 1);
        box.top = std::min<LONG>(box.top, p.y), box.bottom = std::max<LONG>(box.bottom, p.y + 1);
        const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const POINT& n : next) {
          if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
          char& mark = seen[static_cast<size_t>(n.y) * w + n.x];
          if (mark || !isLit(n.x, n.y)) continue;
          mark = 1;
          pending.push_back(n);
        }
      }
      if (box.left > 0 && box.top > 0 && box.right < w && box.bottom < h) shapes.push_back(box);
    }
  return shapes;
}

// The lit shapes inside r, each measured where it is at least half as bright
// as its brightest pixel (so that the blur of its edges neither widens nor
// heightens it), in picture pixels; a shape that falls apart at that level
// (two glyphs blurred into one) is left out.
std::vector<RECT> squaresAtHalfTheirPeak(const CapturedPicture& picture, const RECT& r) {
  std::vector<RECT> squares;
  for (RECT shape : litShapes(picture, r, 60)) {
    OffsetRect(&shape, r.left, r.top);
    int peak = 0;
    for (int y = shape.top; y < shape.bottom; ++y)
      for (int x = shape.left; x < shape.right; ++x)
        peak = std::max<int>(peak, picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3 + 1]);
    InflateRect(&shape, 1, 1);  // a margin of unlit pixels around the shape
    std::vector<RECT> core = litShapes(picture, shape, peak / 2);
    if (core.size() == 1) squares.push_back(core.front());
  }
  return squares;
}

// The mean width over height of the middle half of the shapes at least `least`
// pixels high: a whole pixel more or less on a small square averages out, and
// the odd shape two glyphs of different streams make together falls outside.
double typicalAspect(const std::vector<RECT>& shapes, int least, int* counted) {
  std::vector<double> aspects;
  for (const RECT& s : shapes)
    if (s.bottom - s.top >= least) aspects.push_back(static_cast<double>(s.right - s.left) / (s.bottom - s.top));
  *counted = static_cast<int>(aspects.size());
  if (aspects.empty()) return 0.0;
  std::sort(aspects.begin(), aspects.end());
  const size_t first = aspects.size() / 4, last = aspects.size() - aspects.size() / 4;
  double sum = 0.0;
  for (size_t i = first; i < last; ++i) sum += aspects[i];
  return sum / static_cast<double>(last - first);
}

class TwoMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    deleteSettingsKey();
    monitors = monitorsPrimaryFirst();
    ASSERT_EQ(monitors.size(), 2u) << "run this suite in a two-screen session (with-wine.sh --two-screens)";
    ASSERT_EQ(monitors[0].left, 0);
    ASSERT_EQ(monitors[0].top, 0);
    ASSERT_EQ(monitors[1].left, monitors[0].right) << "the second screen sits right of the primary";
  }
  void TearDown() override { deleteSettingsKey(); }

  // The saver window's bounds once it shows.
  RECT fullScreenBounds(SaverProcess& saver) {
    EXPECT_TRUE(saver.started());
    HWND window = waitForSaverWindow(saver.processId(), 10000);
    for (int i = 0; window && i < 250 && !IsWindowVisible(window); ++i) Sleep(20);
    RECT bounds{};
    EXPECT_TRUE(window && IsWindowVisible(window));
    if (window) GetWindowRect(window, &bounds);
    return bounds;
  }

  std::vector<RECT> monitors;
};

TEST_F(TwoMonitors, EveryMonitorIsTheDefaultAndItsWindowCoversBoth) {
  RECT desktop{};
  UnionRect(&desktop, &monitors[0], &monitors[1]);
  ASSERT_EQ(desktop.right - desktop.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  for (int stored : {-1, 1, 5}) {  // none stored, the entry, a value from elsewhere
    if (stored >= 0) storeSetting(monitorsNumber(), static_cast<DWORD>(stored));
    SaverProcess saver("/s");
    const RECT bounds = fullScreenBounds(saver);
    EXPECT_TRUE(sameRect(bounds, desktop)) << "stored " << stored << ": " << bounds.left << "," << bounds.top << " "
                                           << bounds.right << "," << bounds.bottom;
  }
}

// The program declares per-monitor awareness (version 2, with version 1 for
// systems without it), so the window and its viewports are in physical pixels
// on every monitor whatever its scaling. Wine 8 tells the versions apart only
// inside its contexts, so the test reads the awareness itself.
TEST_F(TwoMonitors, SaverWindowIsAwareOfEachMonitorsScaling) {
  SaverProcess saver("/s");
  ASSERT_TRUE(saver.started());
  HWND window = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window)),
            DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_F(TwoMonitors, PrimaryMonitorOnlyLeavesTheSecondWithoutASaverWindow) {
  storeSetting(monitorsNumber(), 0);
  SaverProcess saver("/s");
  const RECT bounds = fullScreenBounds(saver);
  EXPECT_TRUE(sameRect(bounds, monitors[0]));
  // No window of the saver's process reaches onto the second monitor.
  struct Search {
    DWORD processId;
    RECT second;
    int onSecond = 0;
  } search{saver.processId(), monitors[1]};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        RECT r{}, both{};
        if (owner == s->processId && IsWindowVisible(window) && GetWindowRect(window, &r) &&
            IntersectRect(&both, &r, &s->second))
          ++s->onSecond;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  EXPECT_EQ(search.onSecond, 0);
}

// The real effect in the real run, its frame read back from OpenGL: the rain on
// both monitors, the start-up message on the primary only.
TEST_F(TwoMonitors, EveryMonitorShowsTheRainOnBothAndTheMessageOnThePrimary) {
  const std::string out = captureFolder("two-monitors");
  const std::string path = out + "\\fullscreen-3s.ppm";
  DeleteFileA(path.c_str());
  const CapturedRun run =
      runPictureCapture("fullscreen \"" + out + "\" 3");
  ASSERT_EQ(run.exitCode, 0u) << run.output;

  Picture picture;
  ASSERT_TRUE(readCapturedPicture(path, picture));
  EXPECT_EQ(picture.width, monitors[1].right);
  EXPECT_EQ(picture.height, monitors[0].bottom);
  const RECT& primary = monitors[0];
  const RECT& second = monitors[1];
  EXPECT_GT(picture.greenShare(primary), 0.02);
  EXPECT_GT(picture.greenShare(second), 0.02);
  // The message lines are drawn in the highlight colour, near white, across the
  // middle of the primary; the second monitor's middle has the rain's greens only.
  const auto whiteShare = [&](const RECT& monitor) {
    const int top = monitor.top + (monitor.bottom - monitor.top) * 3 / 10;
    const int bottom = monitor.top + (monitor.bottom - monitor.top) * 6 / 10;
    long white = 0, all = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = monitor.left; x < monitor.right; ++x, ++all) {
        const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
      }
    return static_cast<double>(white) / all;
  };
  EXPECT_GT(whiteShare(primary), 4 * whiteShare(second) + 0.005);
  DeleteFileA(path.c_str());
}

// A change of the display layout during a run: the window is re-laid over the
// layout the run reads and the rain goes on. Wine's monitors cannot change
// under a running session here (Xephyr's screens are fixed, and Wine takes a
// detach request without changing its monitors), so the test makes the
// window's own place the stale one instead: it squeezes the running window
// onto the primary, then gives it the messages the system sends on a layout
// change. The run must put its window back over both monitors, neither close
// nor count the change as a loss of the foreground, and draw the rain on both
// after it.
TEST_F(TwoMonitors, ADisplayChangeReLaysTheWindowOverTheLayoutAndTheRainGoesOn) {
  storeSetting(numberOf(&SaverFramework::blendOnOpen), 0);  // one window from the start: no twin replaces it
  storeSetting(numberOf(&SaverFramework::blendOnClose), 0);
  RECT desktop{};
  UnionRect(&desktop, &monitors[0], &monitors[1]);
  const std::string out = captureFolder("two-monitors-relayout");
  const std::string path = out + "\\fullscreen-5s.ppm";
  DeleteFileA(path.c_str());
  SaverProcess capture(besideTestProgram("picture_capture.exe"), "fullscreen \"" + out + "\" 5");
  const RECT before = fullScreenBounds(capture);
  ASSERT_TRUE(sameRect(before, desktop));
  HWND window = waitForSaverWindow(capture.processId(), 1000);
  ASSERT_NE(window, nullptr);
  const HWND foreground = GetForegroundWindow();

  const RECT& primary = monitors[0];
  ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, primary.right, primary.bottom, SWP_NOZORDER | SWP_NOACTIVATE));
  RECT squeezed{};
  GetWindowRect(window, &squeezed);
  ASSERT_TRUE(sameRect(squeezed, primary));
  const auto reLaidOverBoth = [&] {
    RECT now{};
    for (int i = 0; i < 100; ++i, Sleep(20))
      if (GetWindowRect(window, &now) && sameRect(now, desktop)) return true;
    return false;
  };
  DWORD_PTR answer = 0;
  ASSERT_TRUE(SendMessageTimeoutA(window, WM_DISPLAYCHANGE, 24,
                                  MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                                  SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_TRUE(reLaidOverBoth()) << "after WM_DISPLAYCHANGE";
  // A scaling change the same way; the run takes its own layout, not a suggested rectangle.
  ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, primary.right, primary.bottom, SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(SendMessageTimeoutA(window, WM_DPICHANGED, MAKEWPARAM(96, 96), 0, SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_TRUE(reLaidOverBoth()) << "after WM_DPICHANGED";
  // The same news again, with the window where the layout puts it: nothing moves.
  ASSERT_TRUE(SendMessageTimeoutA(window, WM_DISPLAYCHANGE, 24, 0, SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_TRUE(reLaidOverBoth());
  EXPECT_EQ(GetForegroundWindow(), foreground);

  // Still running: the frame five seconds in, after the changes, shows the rain on both monitors.
  ASSERT_EQ(capture.waitForExit(60000), 0u);
  Picture picture;
  ASSERT_TRUE(readCapturedPicture(path, picture)) << "the run ended before its five-second frame";
  EXPECT_EQ(picture.width, desktop.right - desktop.left);
  EXPECT_EQ(picture.height, desktop.bottom - desktop.top);
  EXPECT_GT(picture.greenShare(monitors[0]), 0.02);
  EXPECT_GT(picture.greenShare(monitors[1]), 0.02);
  DeleteFileA(path.c_str());
}

// Every sign of the glyph picture is a square three quarters of its cell's
// side, so each flat glyph draws a square apart from its neighbours. With "Keep
// proportions" the squares are square on the 4:3 primary and on the wide
// second monitor alike; stretched, the second's squares are wider by its
// shape against 4:3 and the primary's stay square.
TEST_F(TwoMonitors, MonitorsOfDifferentShapesKeepTheirOwnProportions) {
  const auto shapeOf = [](const RECT& r) { return static_cast<double>(r.right - r.left) / (r.bottom - r.top); };
  ASSERT_GT(std::abs(shapeOf(monitors[1]) - shapeOf(monitors[0])), 0.2)
      << "the second screen needs a shape of its own (GLYPHRAIN_SECOND_SCREEN, 800x450 by default)";
  storeSetting(numberOf(&GlyphRainSettings::characterSet), kOwnPicture);
  storeTextSetting(numberOf(&GlyphRainSettings::picturePath), besideTestProgram("glyph-picture-squares.png"));
  storeSetting(numberOf(&GlyphRainSettings::density), 3000);
  storeSetting(numberOf(&GlyphRainSettings::zoomSpeed), 0);  // 0.0f: the glyphs stay at their depths
  storeSetting(numberOf(&GlyphRainSettings::sparks), 0);
  storeSetting(numberOf(&GlyphRainSettings::glyphRotation), 0);
  storeSetting(numberOf(&GlyphRainSettings::backgroundNoise), 0);
  storeSetting(numberOf(&GlyphRainSettings::backgroundLines), 0);
  storeSetting(numberOf(&GlyphRainSettings::backgroundColor), 0);
  storeTextSetting(numberOf(&GlyphRainSettings::messageLine1), "");
  storeTextSetting(numberOf(&GlyphRainSettings::messageLine2), "");
  const std::string out = captureFolder("two-monitors-shapes");
  // Frames from 9 s on, when the start-up overlays are gone; their squares are measured together.
  const char* const seconds[] = {"9", "10", "11"};
  for (const int shape : {kKeepProportions, kStretchToScreen}) {
    SCOPED_TRACE(shape == kKeepProportions ? "keep proportions" : "stretch to the screen");
    storeSetting(numberOf(&SaverFramework::pictureShape), static_cast<DWORD>(shape));
    std::string times;
    for (const char* s : seconds) times += std::string(" ") + s;
    const CapturedRun run =
        runPictureCapture("fullscreen \"" + out + "\"" + times);
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    std::vector<RECT> squares[2];
    for (const char* s : seconds) {
      const std::string path = out + "\\fullscreen-" + s + "s.ppm";
      Picture picture;
      ASSERT_TRUE(readCapturedPicture(path, picture)) << path;
      DeleteFileA(path.c_str());
      for (int m = 0; m < 2; ++m) {
        const std::vector<RECT> found = squaresAtHalfTheirPeak(picture, monitors[m]);
        squares[m].insert(squares[m].end(), found.begin(), found.end());
      }
    }
    double aspects[2] = {};
    for (int m = 0; m < 2; ++m) {
      int counted = 0;
      aspects[m] = typicalAspect(squares[m], 8, &counted);
      std::printf("[ shapes ] %s, monitor %d (%ldx%ld): squares %.3f : 1 on average of %d\n",
                  shape == kKeepProportions ? "keep" : "stretch", m, monitors[m].right - monitors[m].left,
                  monitors[m].bottom - monitors[m].top, aspects[m], counted);
      EXPECT_GE(counted, 20) << "monitor " << m;
    }
    const double secondStretch = shapeOf(monitors[1]) / (4.0 / 3.0);
    // A tenth either way: a glyph partly behind another one counts a little
    // narrower, and a stretched one loses more of its width so.
    EXPECT_NEAR(aspects[0], 1.0, 0.1);
    EXPECT_NEAR(aspects[1], shape == kKeepProportions ? 1.0 : secondStretch, shape == kKeepProportions ? 0.1 : 0.12);
  }
}

}  // namespace
