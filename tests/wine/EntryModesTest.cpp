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
  // Each with its access key.
  EXPECT_EQ(wine_test::windowText(ok), "&OK");
  EXPECT_EQ(wine_test::windowText(cancel), "&Cancel");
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

// A copy of a program in a folder of its own (say, a downloads folder) with a
// stand-in for a system library planted beside it, and Wine told to prefer
// files over its built-in copy of that library for the program, so that it
// searches like Windows. Undone at the end.
class PlantedLibrary {
 public:
  PlantedLibrary(const char* programName, const std::string& libraryName, const char* wineName)
      : programName_(programName) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "glyphrain-planted\\";
    CreateDirectoryA(folder_.c_str(), nullptr);
    DeleteFileA(marker().c_str());
    library_ = folder_ + libraryName;
    copied_ = CopyFileA(wine_test::besideTestProgram(programName).c_str(), program().c_str(), FALSE) &&
              CopyFileA(wine_test::besideTestProgram("..\\planted\\planted_library.dll").c_str(), library_.c_str(),
                        FALSE);
    overridden_ = RegSetKeyValueA(HKEY_CURRENT_USER, overridesKey().c_str(), wineName, REG_SZ, "native,builtin", 15) ==
                  ERROR_SUCCESS;
  }
  ~PlantedLibrary() {
    RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\Wine\\AppDefaults\\" + programName_).c_str());
    DeleteFileA(library_.c_str());
    DeleteFileA(program().c_str());
  }
  PlantedLibrary(const PlantedLibrary&) = delete;
  PlantedLibrary& operator=(const PlantedLibrary&) = delete;

  bool ready() const { return copied_ && overridden_; }
  std::string program() const { return folder_ + programName_; }
  bool wasLoaded() const { return GetFileAttributesA(marker().c_str()) != INVALID_FILE_ATTRIBUTES; }

 private:
  std::string overridesKey() const { return "Software\\Wine\\AppDefaults\\" + programName_ + "\\DllOverrides"; }
  std::string marker() const { return folder_ + "planted-library-loaded"; }

  std::string programName_;
  std::string folder_;
  std::string library_;
  bool copied_ = false;
  bool overridden_ = false;
};

DWORD runToTheEnd(const std::string& program, const std::string& arguments) {
  SaverProcess process(program, arguments);
  return process.started() ? process.waitForExit(kPromptlyMs) : STILL_ACTIVE;
}

// The password provider is a system library: one planted beside the program
// (say, in a downloads folder) must not be loaded in its place.
TEST(EntryModes, ChangePasswordLoadsThePasswordLibraryOnlyFromTheSystem) {
  const PlantedLibrary planted("glyphrain.scr", plainText(texts::kPasswordLibrary), "mpr");
  ASSERT_TRUE(planted.ready());
  EXPECT_EQ(runToTheEnd(planted.program(), "/a 42"), 0u);
  EXPECT_FALSE(planted.wasLoaded()) << "the planted library was loaded";
}

// The dialog themes its pages with the theme library, which it too takes only
// from the system folder. The saver itself cannot show it under Wine: the
// common-controls library it imports, and Wine's own window code, load the
// theme library themselves, and with files preferred they take a planted copy
// before the dialog's code runs. So the dialog's theming code runs alone in a
// probe, with the stand-in planted beside it (a bare-name load takes it there).
TEST(EntryModes, TheDialogLoadsTheThemeLibraryOnlyFromTheSystem) {
  const PlantedLibrary planted("theme_probe.exe", "uxtheme.dll", "uxtheme");
  ASSERT_TRUE(planted.ready());
  EXPECT_EQ(runToTheEnd(planted.program(), ""), 0u);
  EXPECT_FALSE(planted.wasLoaded()) << "the planted theme library was loaded";
}
