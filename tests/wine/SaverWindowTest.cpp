// The full-screen saver's window and exit rules, on the real glyphrain.scr /s:
// which input ends it, how much mouse movement it tolerates, the Escape-only
// option, and that a second start only brings the first forward.
#include <gtest/gtest.h>

#include <functional>

#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"

using namespace wine_test;

namespace {
constexpr DWORD kSettingEscapeOnly = 15;

class SaverWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }

  // Starts the saver full screen and waits until its window shows.
  HWND startFullScreen(SaverProcess& saver) {
    EXPECT_TRUE(saver.started());
    HWND window = waitForSaverWindow(saver.processId(), 10000);
    for (int i = 0; window && i < 250 && !IsWindowVisible(window); ++i) Sleep(20);
    EXPECT_TRUE(window && IsWindowVisible(window));
    Sleep(500);  // past the window system's own move message at creation
    return window;
  }
};

LPARAM packedPosition(POINT p) { return MAKELPARAM(p.x, p.y); }

bool stillRunningAfter(SaverProcess& saver, DWORD milliseconds) {
  return saver.waitForExit(milliseconds) == STILL_ACTIVE;
}
}  // namespace

TEST_F(SaverWindowTest, FullScreenCoversTheScreenTopMostAndHidesTheCursor) {
  SaverProcess saver("/s");
  HWND window = startFullScreen(saver);
  ASSERT_NE(window, nullptr);

  RECT bounds{};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(bounds.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  EXPECT_EQ(title, fullScreenTitle());
  EXPECT_EQ(GetForegroundWindow(), window);
  // WM_APP asks for the password check; this platform checks passwords itself, so it allows closing.
  EXPECT_EQ(SendMessageA(window, WM_APP, 0, 0), 1);
  EXPECT_EQ(saver.waitForExit(300), STILL_ACTIVE);

  // The window removes the cursor whenever the platform asks it for one.
  EXPECT_EQ(SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            1);
  sendMouseTo(300, 300);
  Sleep(300);
  CURSORINFO cursor{};
  cursor.cbSize = sizeof cursor;
  ASSERT_TRUE(GetCursorInfo(&cursor));
  EXPECT_EQ(cursor.hCursor, nullptr);

  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST_F(SaverWindowTest, FiveMouseMovesLeaveItRunningTheSixthEndsIt) {
  SaverProcess saver("/s");
  HWND window = startFullScreen(saver);
  ASSERT_NE(window, nullptr);
  // The first counted move is at the cursor, where the window system's own
  // move message at creation (if any) was, so either way the count is 1 here.
  POINT at{};
  GetCursorPos(&at);
  PostMessageA(window, WM_MOUSEMOVE, 0, packedPosition(at));
  for (int move = 2; move <= 5; ++move) {
    at.x += 3;
    PostMessageA(window, WM_MOUSEMOVE, 0, packedPosition(at));
  }
  PostMessageA(window, WM_MOUSEMOVE, 0, packedPosition(at));  // the same place again does not count
  EXPECT_TRUE(stillRunningAfter(saver, 1500)) << "five moves closed the saver";
  at.y += 3;
  PostMessageA(window, WM_MOUSEMOVE, 0, packedPosition(at));
  EXPECT_EQ(saver.waitForExit(10000), 0u) << "the sixth move did not close the saver";
}

TEST_F(SaverWindowTest, SustainedRealMouseMovementEndsIt) {
  SaverProcess saver("/s");
  ASSERT_NE(startFullScreen(saver), nullptr);
  for (int step = 0; step < 10; ++step) {
    sendMouseTo(200 + 15 * step, 200 + 10 * step);
    Sleep(30);
  }
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST_F(SaverWindowTest, AKeyAClickOrLosingActivationEndsIt) {
  struct Case {
    const char* input;
    bool escapeOnly;
    std::function<void()> give;
  } cases[] = {
      {"key", false, [] { sendKey('A', false); sendKey('A', true); }},
      {"left click", false, [] { sendClick(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }},
      {"right click", false, [] { sendClick(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }},
      {"middle click", false, [] { sendClick(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP); }},
      {"activation loss", false, nullptr},
      {"activation loss with Escape only", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    deleteSettingsKey();
    if (c.escapeOnly) storeSetting(kSettingEscapeOnly, 1);
    SaverProcess saver("/s");
    ASSERT_NE(startFullScreen(saver), nullptr);
    HWND other = nullptr;
    if (c.give) {
      c.give();
    } else {
      other = CreateWindowExA(0, "STATIC", "another program", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
      SetForegroundWindow(other);
    }
    EXPECT_EQ(saver.waitForExit(10000), 0u);
    if (other) DestroyWindow(other);
  }
}

TEST_F(SaverWindowTest, AltAndF10EndItLikeAnyOtherKey) {
  // Both arrive as system keys; with "Exit on Escape key only" they are ignored like other keys.
  const struct {
    const char* key;
    WORD virtualKey;
    bool escapeOnly;
  } cases[] = {
      {"Alt", VK_MENU, false},
      {"F10", VK_F10, false},
      {"Alt with Escape only", VK_MENU, true},
      {"F10 with Escape only", VK_F10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    deleteSettingsKey();
    if (c.escapeOnly) storeSetting(kSettingEscapeOnly, 1);
    SaverProcess saver("/s");
    ASSERT_NE(startFullScreen(saver), nullptr);
    sendKey(c.virtualKey, false);
    sendKey(c.virtualKey, true);
    if (c.escapeOnly) {
      EXPECT_TRUE(stillRunningAfter(saver, 1500)) << "a key other than Escape ended the run";
      sendKey(VK_ESCAPE, false);
      sendKey(VK_ESCAPE, true);
    }
    EXPECT_EQ(saver.waitForExit(10000), 0u);
  }
}

TEST_F(SaverWindowTest, WithEscapeOnlyOtherInputIsIgnoredAndReleasingEscapeEndsIt) {
  storeSetting(kSettingEscapeOnly, 1);
  SaverProcess saver("/s");
  HWND window = startFullScreen(saver);
  ASSERT_NE(window, nullptr);
  const DWORD shownAt = GetTickCount();

  sendClick(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  sendClick(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  sendKey('A', false);
  sendKey('A', true);
  sendKey(VK_RETURN, false);
  sendKey(VK_RETURN, true);
  for (int step = 0; step < 10; ++step) {
    sendMouseTo(100 + 20 * step, 150 + 10 * step);
    Sleep(20);
  }
  sendKey(VK_ESCAPE, false);  // pressing is not enough
  EXPECT_TRUE(stillRunningAfter(saver, 1500)) << "input other than releasing Escape closed the saver";

  // Released after the grace period, so the close goes through the password check.
  while (GetTickCount() - shownAt < 3500) Sleep(50);
  sendKey(VK_ESCAPE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST_F(SaverWindowTest, ASecondFullScreenStartBringsTheFirstForwardAndEnds) {
  SaverProcess first("/s");
  HWND window = startFullScreen(first);
  ASSERT_NE(window, nullptr);

  SaverProcess second("/s");
  ASSERT_TRUE(second.started());
  bool secondMadeAWindow = false;
  DWORD exitCode = STILL_ACTIVE;
  for (int i = 0; i < 200 && exitCode == STILL_ACTIVE; ++i) {
    secondMadeAWindow = secondMadeAWindow || waitForSaverWindow(second.processId(), 0) != nullptr;
    exitCode = second.waitForExit(50);
  }
  EXPECT_EQ(exitCode, 0u);
  EXPECT_FALSE(secondMadeAWindow);
  EXPECT_TRUE(stillRunningAfter(first, 500));
  EXPECT_EQ(GetForegroundWindow(), window);

  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(first.waitForExit(10000), 0u);
}
