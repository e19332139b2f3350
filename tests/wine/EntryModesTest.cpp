// The run modes as the system's display settings start them: which ones end at
// once, which one shows the settings dialog, and with which exit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/ProductTexts.h"
#include "support/SaverProcess.h"

using wine_test::SaverProcess;

namespace {
constexpr DWORD kPromptlyMs = 5000;  // a Wine start takes well under a second

// The settings dialog (template 106) with its OK and Cancel buttons.
void expectSettingsDialog(HWND dialog) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowVisible(dialog));
  const HWND ok = GetDlgItem(dialog, IDOK);
  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(wine_test::windowText(ok), "OK");
  EXPECT_EQ(wine_test::windowText(cancel), "Cancel");
}
}  // namespace

TEST(EntryModes, ChangePasswordEndsWithoutAWindow) {
  SaverProcess saver("/a 42");
  ASSERT_TRUE(saver.started());
  bool showedWindow = true;
  EXPECT_EQ(saver.waitForExitWatchingWindows(kPromptlyMs, &showedWindow), 0u);
  EXPECT_FALSE(showedWindow);
}

TEST(EntryModes, PreviewWithoutAHostWindowEndsAtOnce) {
  for (const char* arguments : {"/p", "/p 99999", "/p:0"}) {
    SaverProcess saver(arguments);
    ASSERT_TRUE(saver.started()) << arguments;
    bool showedWindow = true;
    EXPECT_EQ(saver.waitForExitWatchingWindows(kPromptlyMs, &showedWindow), 0u) << arguments;
    EXPECT_FALSE(showedWindow) << arguments;
  }
}

TEST(EntryModes, ConfigureShowsTheSettingsDialogAndCancelEndsWithZero) {
  // A bare /c, no switch at all (the quoted path alone), and an owner that is no window.
  for (const char* arguments : {"/c", "", "/c:99999"}) {
    SaverProcess saver(arguments);
    ASSERT_TRUE(saver.started()) << arguments;
    const HWND dialog = wine_test::waitForVisibleWindow(saver.processId(), "#32770", 10000);
    expectSettingsDialog(dialog);
    EXPECT_EQ(wine_test::visibleWindowCount(saver.processId()), 1) << arguments;
    PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(saver.waitForExit(10000), 0u) << arguments;
  }
}

TEST(EntryModes, ConfigureOkAlsoEndsWithZero) {
  SaverProcess saver("-C:0");
  ASSERT_TRUE(saver.started());
  const HWND dialog = wine_test::waitForVisibleWindow(saver.processId(), "#32770", 10000);
  expectSettingsDialog(dialog);
  PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

namespace {
// A plain visible top-level window of the test program, to own the dialog.
class OwnerWindow {
 public:
  OwnerWindow() {
    window_ = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window_);
  }
  ~OwnerWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

HWND ownerOfSettingsDialog(const std::string& arguments) {
  SaverProcess saver(arguments);
  if (!saver.started()) return nullptr;
  const HWND dialog = wine_test::waitForVisibleWindow(saver.processId(), "#32770", 10000);
  if (!dialog) return nullptr;
  const HWND owner = GetWindow(dialog, GW_OWNER);
  PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_EQ(saver.waitForExit(10000), 0u) << arguments;
  return owner;
}
}  // namespace

TEST(EntryModes, SettingsDialogOwnerIsTheNamedOrTheForegroundWindow) {
  const OwnerWindow owner;
  ASSERT_NE(owner.get(), nullptr);
  ASSERT_EQ(GetForegroundWindow(), owner.get());
  const std::string decimal = std::to_string(static_cast<long>(reinterpret_cast<std::intptr_t>(owner.get())));
  EXPECT_EQ(ownerOfSettingsDialog("/c:" + decimal), owner.get());
  EXPECT_EQ(ownerOfSettingsDialog("/c"), owner.get());   // a bare c: the foreground window
  EXPECT_EQ(ownerOfSettingsDialog("/g"), nullptr);       // no switch that names an owner
  EXPECT_EQ(ownerOfSettingsDialog(""), nullptr);
}

// The password provider is a system library: one planted beside the program
// (say, in a downloads folder) must not be loaded in its place.
TEST(EntryModes, ChangePasswordLoadsThePasswordLibraryOnlyFromTheSystem) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "glyphrain-planted\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "glyphrain.scr";
  const std::string marker = folder + "planted-library-loaded";
  DeleteFileA(marker.c_str());
  ASSERT_TRUE(CopyFileA(wine_test::besideTestProgram("glyphrain.scr").c_str(), program.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(wine_test::besideTestProgram("..\\planted\\planted_library.dll").c_str(),
                        (folder + plainText(texts::kPasswordLibrary)).c_str(), FALSE));

  // Wine prefers its own built-in copy of a system library wherever it is asked
  // to load one; told to prefer files for the saver, it searches like Windows.
  const char* kOverrides = "Software\\Wine\\AppDefaults\\glyphrain.scr\\DllOverrides";
  ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kOverrides, "mpr", REG_SZ, "native,builtin", 15), ERROR_SUCCESS);
  DWORD exitCode = STILL_ACTIVE;
  {
    SaverProcess saver(program, "/a 42");
    if (saver.started()) exitCode = saver.waitForExit(kPromptlyMs);
  }
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\glyphrain.scr");
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(GetFileAttributesA(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "the planted library was loaded";
}
