// What the setup program and the uninstaller refuse, and how: a running Glyph
// Rain, a folder they cannot write, a newer install, a wrong switch, a second
// setup at once. Each case ends in a refusal with its documented exit code and
// the earlier state unchanged, or, where the user is asked, in a complete
// install. Needs dist/ (scripts/release.sh); the installer tier runs it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BuildConfig.h"
#include "InstallerFixture.h"
#include "support/PreviewHost.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SetupProgram.h"

using namespace wine_test;

namespace {

// The setup program's and the uninstaller's exit codes, as README.txt lists them.
constexpr DWORD kExitRunning = 3;
constexpr DWORD kExitCannotWrite = 4;
constexpr DWORD kExitNewerInstalled = 5;
constexpr DWORD kExitAnotherSetup = 6;
constexpr DWORD kExitUsage = 7;

constexpr int kWizardNext = 1;  // the wizard's Next / Install / Finish button

// What an install leaves that a refusal must keep as it was.
struct InstallState {
  bool entry;
  std::string version;
  std::string location;
  ULONGLONG saverWritten;
  std::optional<std::string> saverChoice;
  std::optional<std::string> activeChoice;
  bool operator==(const InstallState&) const = default;
};

InstallState stateOf(HKEY root, const std::string& saver) {
  const SaverChoice choice = currentChoice();
  return {keyExists(root, kUninstallKey), entryText(root, "DisplayVersion"), entryText(root, "InstallLocation"),
          lastWriteTime(saver), choice.saver, choice.active};
}

std::ostream& operator<<(std::ostream& out, const InstallState& s) {
  return out << "entry " << s.entry << " version " << s.version << " at " << s.location << " written "
             << s.saverWritten << " choice " << s.saverChoice.value_or("(none)");
}

// A running Glyph Rain of one kind, started from the installed file.
class RunningSaver {
 public:
  RunningSaver(const std::string& saver, const std::string& mode) : mode_(mode) {
    if (mode == "/p") host_ = std::make_unique<PreviewHost>();
    process_ = std::make_unique<SaverProcess>(saver, mode == "/p" ? "/p " + host_->handleText() : mode);
  }
  // Whether its window is up.
  bool shows() {
    if (!process_->started()) return false;
    if (mode_ == "/p") return host_->waitForPreview(30000) != nullptr;
    if (mode_ == "/c") return waitForVisibleWindow(process_->processId(), "#32770", 30000) != nullptr;
    return waitForSaverWindow(process_->processId(), 30000) != nullptr;
  }
  // Ends it as its user would; true when it ended.
  bool end() {
    if (process_->waitForExit(0) != STILL_ACTIVE) return true;
    if (mode_ == "/c") {
      const HWND dialog = waitForVisibleWindow(process_->processId(), "#32770", 5000);
      if (dialog) PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    } else if (mode_ == "/p") {
      DestroyWindow(host_->window);
    }
    for (int press = 0; press < 15; ++press) {
      if (mode_ == "/s") {
        sendKey(VK_SPACE, false);
        sendKey(VK_SPACE, true);
      }
      if (process_->waitForExit(2000) != STILL_ACTIVE) return true;
    }
    return false;
  }
  bool ended(DWORD timeoutMs) { return process_->waitForExit(timeoutMs) != STILL_ACTIVE; }

 private:
  std::string mode_;
  std::unique_ptr<PreviewHost> host_;
  std::unique_ptr<SaverProcess> process_;
};

// Posts a click on the wizard's Next button once the page it shows changed
// from `page` (the inner dialog of the wizard); returns the new page.
HWND pageOf(HWND wizard) { return FindWindowExA(wizard, nullptr, "#32770", nullptr); }

HWND clickNextOnNewPage(HWND wizard, HWND page) {
  HWND now = pageOf(wizard);
  for (int i = 0; i < 200 && (now == page || !now || !IsWindowEnabled(GetDlgItem(wizard, kWizardNext))); ++i) {
    waitPumpingMessages(nullptr, 50);
    now = pageOf(wizard);
  }
  PostMessageA(GetDlgItem(wizard, kWizardNext), BM_CLICK, 0, 0);
  return now;
}

}  // namespace

TEST_F(Installer, AFolderThatCannotBeWrittenIsRefusedAndNothingChanges) {
  const std::string taken = "C:\\glyph-rain-taken";  // a file where the folder would be
  ASSERT_TRUE(writeFile(taken, "a file of that name"));
  const struct Case {
    const char* what;
    std::string folder;
  } cases[] = {
      {"a folder the system will not make", "Z:\\proc\\glyph-rain"},
      {"a file in the folder's place", taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setChoice({otherSaver(), "1"});
    const InstallState before = stateOf(HKEY_CURRENT_USER, c.folder + "\\glyphrain.scr");
    EXPECT_EQ(runSetup("/S /D=" + c.folder), kExitCannotWrite);
    EXPECT_EQ(stateOf(HKEY_CURRENT_USER, c.folder + "\\glyphrain.scr"), before);
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
    EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
  }
  const DWORD attributes = GetFileAttributesA(taken.c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY));
  DeleteFileA(taken.c_str());
}

// Silently, a running Glyph Rain (full screen, its dialog, a preview) stops an
// update and a removal before they change anything.
TEST_F(Installer, ARunningSaverStopsASilentUpdateAndRemovalWithNothingChanged) {
  setChoice({otherSaver(), "1"});
  ASSERT_EQ(runSetup("/S"), 0u);
  writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("2.0.0"));  // as an older one left it
  for (const char* mode : {"/s", "/c", "/p"}) {
    SCOPED_TRACE(mode);
    RunningSaver running(saver_, mode);
    ASSERT_TRUE(running.shows());
    const InstallState before = stateOf(HKEY_CURRENT_USER, saver_);
    EXPECT_EQ(runSetup("/S"), kExitRunning);
    EXPECT_EQ(stateOf(HKEY_CURRENT_USER, saver_), before);
    EXPECT_EQ(runQuietRemoval(HKEY_CURRENT_USER), kExitRunning);
    EXPECT_EQ(stateOf(HKEY_CURRENT_USER, saver_), before);
    EXPECT_TRUE(fileExists(uninstaller_));
    EXPECT_FALSE(running.ended(0)) << "a silent setup closed Glyph Rain";
    ASSERT_TRUE(running.end());
  }
  // Once it has ended, both go through.
  ASSERT_EQ(runSetup("/S"), 0u);
  EXPECT_EQ(entryText(HKEY_CURRENT_USER, "DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
  EXPECT_TRUE(waitUntilGone(folder_, 5000));
  EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
}

// Clicked, the setup program names the running dialog or preview, closes it on
// OK and then completes the update; Cancel leaves everything as it was.
TEST_F(Installer, AClickedUpdateClosesTheRunningDialogOrPreviewWhenAskedTo) {
  ASSERT_EQ(runSetup("/S"), 0u);
  writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("2.0.0"));
  const struct Case {
    const char* mode;
    int answer;
  } cases[] = {{"/c", IDCANCEL}, {"/c", IDOK}, {"/p", IDOK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.answer == IDOK ? " closed" : " kept"));
    RunningSaver running(saver_, c.mode);
    ASSERT_TRUE(running.shows());
    const InstallState before = stateOf(HKEY_CURRENT_USER, saver_);

    HANDLE setup = nullptr;
    {
      std::string line = "\"" + setupProgram() + "\"";
      STARTUPINFOA startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION info{};
      ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
      CloseHandle(info.hThread);
      setup = info.hProcess;
    }
    const DWORD setupId = GetProcessId(setup);
    const HWND wizard = waitForWindowWithButton(setupId, kWizardNext, 30000);
    ASSERT_NE(wizard, nullptr);
    // The welcome page names the version installed and the one it becomes.
    std::string welcome;
    for (int i = 0; i < 100 && welcome.find("is installed") == std::string::npos; ++i, Sleep(50))
      welcome = allControlTexts(wizard);
    EXPECT_NE(welcome.find("Glyph Rain 2.0.0 is installed"), std::string::npos) << welcome;
    EXPECT_NE(welcome.find("updates it to version " GLYPHRAIN_VERSION_TEXT), std::string::npos) << welcome;
    HWND page = clickNextOnNewPage(wizard, nullptr);  // welcome: Next
    clickNextOnNewPage(wizard, page);                 // the licence: Install

    const HWND question = waitForWindowWithButton(setupId, IDCANCEL, 30000, wizard);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(allControlTexts(question).find("is running"), std::string::npos) << allControlTexts(question);
    PostMessageA(GetDlgItem(question, c.answer), BM_CLICK, 0, 0);
    if (c.answer == IDCANCEL) {
      EXPECT_TRUE(waitPumpingMessages(setup, 30000));
      DWORD code = 0;
      GetExitCodeProcess(setup, &code);
      CloseHandle(setup);
      EXPECT_EQ(code, kExitRunning);
      EXPECT_EQ(stateOf(HKEY_CURRENT_USER, saver_), before);
      EXPECT_FALSE(running.ended(0));
      ASSERT_TRUE(running.end());
      continue;
    }
    EXPECT_TRUE(running.ended(20000)) << "the setup program did not close Glyph Rain";
    // The finish page: Finish.
    for (int i = 0; i < 400 && allControlTexts(wizard).find("is installed") == std::string::npos; ++i)
      waitPumpingMessages(nullptr, 50);
    PostMessageA(GetDlgItem(wizard, kWizardNext), BM_CLICK, 0, 0);
    EXPECT_TRUE(waitPumpingMessages(setup, 30000));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(setup, &code);
    CloseHandle(setup);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(entryText(HKEY_CURRENT_USER, "DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
    EXPECT_TRUE(sameBytes(saver_, releasedSaver()));
    writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("2.0.0"));
  }
}

TEST_F(Installer, AnOlderSetupOverANewerInstallRefusesUnlessAllowed) {
  ASSERT_EQ(runSetup("/S"), 0u);
  writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("2.10.0"));
  const InstallState newer = stateOf(HKEY_CURRENT_USER, saver_);
  EXPECT_EQ(runSetup("/S"), kExitNewerInstalled);
  EXPECT_EQ(stateOf(HKEY_CURRENT_USER, saver_), newer);
  EXPECT_EQ(runSetup("/S /ALLOWDOWNGRADE"), 0u);
  EXPECT_EQ(entryText(HKEY_CURRENT_USER, "DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
}

TEST_F(Installer, SwitchesAreMatchedWholeAndAWrongOneShowsTheUsage) {
  const struct Case {
    std::string switches;
    DWORD code;
    std::string folder;  // where it installs ("" for nowhere)
  } cases[] = {
      {"/S /ALLUSERSX", kExitUsage, ""},
      {"/ALLUSERSX /S", kExitUsage, ""},
      {"/S /FOLDER=C:\\x", kExitUsage, ""},
      {"/S /?", kExitUsage, ""},
      {"/S /MAKECURRENT /KEEPCURRENT", kExitUsage, ""},
      {"/S /D=relative\\folder", kExitUsage, ""},
      {"/S /D=\"C:\\unclosed", kExitUsage, ""},
      {"/s /keepcurrent", 0, perUserInstallFolder()},
      {"/S /D=\"C:\\My Savers\"", 0, "C:\\My Savers"},
      {"/S /d=C:\\Savers Of Mine", 0, "C:\\Savers Of Mine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    setChoice({otherSaver(), "1"});
    EXPECT_EQ(runSetup(c.switches), c.code);
    EXPECT_EQ(keyExists(HKEY_CURRENT_USER, kUninstallKey), !c.folder.empty());
    if (c.folder.empty()) continue;
    EXPECT_EQ(entryText(HKEY_CURRENT_USER, "InstallLocation"), c.folder);
    EXPECT_TRUE(sameBytes(c.folder + "\\glyphrain.scr", releasedSaver()));
    ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
    EXPECT_TRUE(waitUntilGone(c.folder, 5000)) << c.folder;
  }
}

TEST_F(Installer, OneSetupOrRemovalAtATime) {
  ASSERT_EQ(runSetup("/S"), 0u);
  const InstallState before = stateOf(HKEY_CURRENT_USER, saver_);
  HANDLE guard = CreateMutexA(nullptr, FALSE, "Global\\Glyph Rain setup");  // as a running setup holds it
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(runSetup("/S"), kExitAnotherSetup);
  EXPECT_EQ(runQuietRemoval(HKEY_CURRENT_USER), kExitAnotherSetup);
  EXPECT_EQ(stateOf(HKEY_CURRENT_USER, saver_), before);
  CloseHandle(guard);
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
}

// A file of the install that another program holds (not Glyph Rain itself)
// does not stop a removal: it is marked to go at the next restart, and the
// exit code says so.
TEST_F(Installer, AFileHeldDuringARemovalGoesAtTheNextRestart) {
  constexpr DWORD kExitRestartNeeded = 3010;
  ASSERT_EQ(runSetup("/S"), 0u);
  const std::string notes = folder_ + "\\README.txt";
  HANDLE held = CreateFileA(notes.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(runQuietRemoval(HKEY_CURRENT_USER), kExitRestartNeeded);
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
  EXPECT_FALSE(fileExists(saver_));
  EXPECT_TRUE(fileExists(notes));
  const auto pending = readValueNames(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager");
  EXPECT_NE(pending.find("PendingFileRenameOperations"), std::string::npos) << pending;
  CloseHandle(held);
  DeleteFileA(notes.c_str());
  RemoveDirectoryA(folder_.c_str());
}
