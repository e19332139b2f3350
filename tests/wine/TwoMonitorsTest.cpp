// Full-screen runs on a desktop of two monitors (scripts/with-wine.sh
// --two-screens: 1024x768 at the origin and 800x600 beside it on the right).
// "Every monitor" covers both with the rain, "Primary monitor only" leaves the
// second one to the desktop. The suite needs that session; in a one-monitor
// session it fails at once rather than passing without looking.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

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
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string out = std::string(folder) + "two-monitors";
  CreateDirectoryA(out.c_str(), nullptr);
  const std::string path = out + "\\fullscreen-3s.ppm";
  DeleteFileA(path.c_str());
  const CapturedRun run =
      runCaptured("\"" + besideTestProgram("picture_capture.exe") + "\" fullscreen \"" + out + "\" 3", 60000);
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
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string out = std::string(folder) + "two-monitors-relayout";
  CreateDirectoryA(out.c_str(), nullptr);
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

}  // namespace
