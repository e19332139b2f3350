#include <gtest/gtest.h>

#include "support/SaverProcess.h"

using wine_test::SaverProcess;

TEST(EntryModes, ChangePasswordExitsWithoutWindow) {
  SaverProcess saver("/a 42");
  ASSERT_TRUE(saver.started());
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST(EntryModes, ConfigureShowsDialogAndCancelEndsWithZero) {
  SaverProcess saver("/c");
  ASSERT_TRUE(saver.started());
  HWND dialog = wine_test::waitForWindow(saver.processId(), "#32770", 10000);
  ASSERT_NE(dialog, nullptr);
  PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}
