// A full-screen run while the display itself changes (scripts/with-wine.sh
// --virtual-desktop: a 1024x768 Wine virtual desktop, whose size a display-mode
// change really changes). The system tells the run with its own messages; the
// run's window follows the new layout and the rain goes on. The suite needs
// that session: where 800x600 cannot be set it fails at once.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/CapturedPicture.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

// Share of the picture's pixels that are clearly green.
double greenShare(const CapturedPicture& picture) {
  long green = 0;
  const long all = static_cast<long>(picture.width) * picture.height;
  for (long i = 0; i < all; ++i) {
    const unsigned char* p = &picture.rgb[static_cast<size_t>(i) * 3];
    if (p[1] > 80 && p[1] > p[0] + 20) ++green;
  }
  return all ? static_cast<double>(green) / all : 0.0;
}

bool windowBecomes(HWND window, const RECT& wanted) {
  RECT now{};
  for (int i = 0; i < 250; ++i, Sleep(20))
    if (GetWindowRect(window, &now) && EqualRect(&now, &wanted)) return true;
  return false;
}

class DisplayChange : public ::testing::Test {
 protected:
  void SetUp() override {
    deleteSettingsKey();
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = 800;
    mode.dmPelsHeight = 600;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_SUCCESSFUL)
        << "run this suite on a virtual desktop (with-wine.sh --virtual-desktop)";
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  }
  void TearDown() override {
    ChangeDisplaySettingsA(nullptr, 0);
    deleteSettingsKey();
  }
};

// The monitor is rescaled twice during the run, to 800x600 and back: each time
// the window covers the monitor as it is now, and the frames drawn meanwhile
// have the monitor's size and show the rain.
TEST_F(DisplayChange, ARescaledMonitorKeepsTheRunCoveringIt) {
  storeSetting(numberOf(&SaverFramework::blendOnOpen), 0);  // one window from the start: no twin replaces it
  storeSetting(numberOf(&SaverFramework::blendOnClose), 0);
  const std::string out = captureFolder("display-change");
  const std::string during = out + "\\fullscreen-4s.ppm", after = out + "\\fullscreen-8s.ppm";
  DeleteFileA(during.c_str());
  DeleteFileA(after.c_str());
  SaverProcess capture(besideTestProgram("picture_capture.exe"), "fullscreen \"" + out + "\" 4 8");
  ASSERT_TRUE(capture.started());
  const HWND window = waitForSaverWindow(capture.processId(), 10000);
  ASSERT_NE(window, nullptr);
  const RECT whole{0, 0, 1024, 768}, smaller{0, 0, 800, 600};
  ASSERT_TRUE(windowBecomes(window, whole));

  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = 800;
  mode.dmPelsHeight = 600;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_TRUE(windowBecomes(window, smaller)) << "after the change to 800x600";
  Sleep(5000);  // past the four-second frame
  ASSERT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  EXPECT_TRUE(windowBecomes(window, whole)) << "after the change back";

  ASSERT_EQ(capture.waitForExit(60000), 0u);
  CapturedPicture picture;
  ASSERT_TRUE(readCapturedPicture(during, picture)) << "the run ended before its four-second frame";
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);
  EXPECT_GT(greenShare(picture), 0.02);
  ASSERT_TRUE(readCapturedPicture(after, picture)) << "the run ended before its eight-second frame";
  EXPECT_EQ(picture.width, 1024);
  EXPECT_EQ(picture.height, 768);
  EXPECT_GT(greenShare(picture), 0.02);
  DeleteFileA(during.c_str());
  DeleteFileA(after.c_str());
}

}  // namespace
