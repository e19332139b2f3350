// The release's setup program, run for real: a silent install for the current
// user, the installed saver started the way the system starts it, an install
// over it, and the removal, which must take everything it made and put the
// earlier saver choice back. Needs dist/ (scripts/release.sh); run by the
// installer tier of scripts/test-all.sh.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "InstallerFixture.h"
#include "base/ProductTexts.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SetupProgram.h"

using namespace wine_test;

namespace {

constexpr int kKeptSetting = 100;  // any stored setting: the installer must never touch the store

std::string settingsKey() { return plainText(texts::kSettingsKeyPath); }
std::string entryText(const char* value) { return wine_test::entryText(HKEY_CURRENT_USER, value); }

// A version-information text of a program file ("" when missing).
std::string versionText(const std::string& path, const char* name) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return {};
  char* text = nullptr;
  UINT length = 0;
  const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || length == 0) {
    const std::string neutral = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(block.data(), neutral.c_str(), reinterpret_cast<void**>(&text), &length) || length == 0)
      return {};
  }
  return std::string(text);
}

// The pictures of a program's first icon group, as the files carry them.
std::vector<std::string> iconImages(const std::string& path) {
  std::vector<std::string> images;
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return images;
  HRSRC group = nullptr;
  EnumResourceNamesA(
      module, RT_GROUP_ICON,
      [](HMODULE m, LPCSTR type, LPSTR name, LONG_PTR found) -> BOOL {
        *reinterpret_cast<HRSRC*>(found) = FindResourceA(m, name, type);
        return FALSE;
      },
      reinterpret_cast<LONG_PTR>(&group));
  if (group) {
    const auto* header = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    const WORD count = header ? *reinterpret_cast<const WORD*>(header + 4) : 0;
    for (WORD i = 0; i < count; ++i) {
      const BYTE* entry = header + 6 + 14 * i;  // GRPICONDIRENTRY: 12 bytes, then the icon's id
      const WORD id = *reinterpret_cast<const WORD*>(entry + 12);
      HRSRC icon = FindResourceA(module, MAKEINTRESOURCEA(id), RT_ICON);
      if (!icon) continue;
      const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, icon)));
      images.emplace_back(bytes, SizeofResource(module, icon));
    }
  }
  FreeLibrary(module);
  return images;
}

// Starts the chosen saver as the system does (the registered path and a switch)
// and ends it as a user would.
void expectSaverRunsFrom(const std::string& registered) {
  {
    SCOPED_TRACE("/s");
    SaverProcess saver(registered, "/s");
    ASSERT_TRUE(saver.started());
    ASSERT_NE(waitForSaverWindow(saver.processId(), 30000), nullptr);
    // A key ends the run; on a busy machine the window may not take input at
    // once, so the key is pressed again, as a user would, until it ends.
    DWORD code = STILL_ACTIVE;
    for (int press = 0; press < 15 && code == STILL_ACTIVE; ++press) {
      sendKey(VK_SPACE, false);
      sendKey(VK_SPACE, true);
      code = saver.waitForExit(2000);
    }
    EXPECT_EQ(code, 0u);
  }
  {
    SCOPED_TRACE("/c");
    SaverProcess saver(registered, "/c");
    ASSERT_TRUE(saver.started());
    const HWND dialog = waitForVisibleWindow(saver.processId(), "#32770", 30000);
    ASSERT_NE(dialog, nullptr);
    PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(saver.waitForExit(30000), 0u);
  }
}

}  // namespace

TEST_F(Installer, InstallsRunsUpdatesInPlaceAndRemovesEverythingItMade) {
  const struct Case {
    const char* what;
    SaverChoice before;
  } cases[] = {
      {"another saver was chosen, and off", {otherSaver(), "0"}},
      {"no saver had been chosen", {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setChoice(c.before);

    // A silent install for the current user.
    ASSERT_EQ(runSetup("/S"), 0u);
    ASSERT_TRUE(sameBytes(saver_, releasedSaver())) << saver_;
    EXPECT_TRUE(fileExists(folder_ + "\\README.txt"));
    EXPECT_TRUE(sameBytes(folder_ + "\\LICENSE.txt", releaseFolder() + "LICENSE.txt"));
    EXPECT_TRUE(fileExists(folder_ + "\\licences\\artwork-notice.txt"));
    ASSERT_TRUE(fileExists(uninstaller_));

    const std::string registered = shortPath(saver_);
    ASSERT_FALSE(registered.empty());
    EXPECT_EQ(currentChoice().saver.value_or(""), registered);
    EXPECT_EQ(registered.find(' '), std::string::npos) << registered;
    EXPECT_EQ(currentChoice().active.value_or(""), "1");

    EXPECT_EQ(entryText("DisplayName"), "Glyph Rain");
    EXPECT_EQ(entryText("DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
    EXPECT_EQ(entryText("Publisher"), "Quillfen Graphics");
    EXPECT_EQ(entryText("DisplayIcon"), saver_ + ",0");
    EXPECT_EQ(entryText("InstallLocation"), folder_);
    EXPECT_EQ(entryText("UninstallString"), "\"" + uninstaller_ + "\"");
    EXPECT_EQ(entryText("QuietUninstallString"), "\"" + uninstaller_ + "\" /S _?=" + folder_);
    EXPECT_EQ(readNumber(HKEY_CURRENT_USER, kUninstallKey, "VersionMajor"), GLYPHRAIN_VERSION_MAJOR);
    EXPECT_EQ(readNumber(HKEY_CURRENT_USER, kUninstallKey, "VersionMinor"), GLYPHRAIN_VERSION_MINOR);
    EXPECT_EQ(entryText("URLInfoAbout").rfind("http://", 0), 0u) << entryText("URLInfoAbout");
    EXPECT_EQ(entryText("HelpLink"), "mailto:" GLYPHRAIN_SUPPORT_ADDRESS);
    SYSTEMTIME today{};
    GetLocalTime(&today);
    char date[16];
    std::snprintf(date, sizeof date, "%04u%02u%02u", today.wYear, today.wMonth, today.wDay);
    EXPECT_EQ(entryText("InstallDate"), date);
    const DWORD sizeKb = readNumber(HKEY_CURRENT_USER, kUninstallKey, "EstimatedSize").value_or(0);
    WIN32_FILE_ATTRIBUTE_DATA saverFile{};
    ASSERT_TRUE(GetFileAttributesExA(saver_.c_str(), GetFileExInfoStandard, &saverFile));
    EXPECT_GE(sizeKb, saverFile.nFileSizeLow / 1024);
    EXPECT_LT(sizeKb, saverFile.nFileSizeLow / 1024 + 1024);

    // The setup program and the uninstaller it wrote carry the product's icon and version.
    const std::vector<std::string> saverIcon = iconImages(saver_);
    ASSERT_FALSE(saverIcon.empty());
    for (const std::string& program : {setupProgram(), uninstaller_}) {
      SCOPED_TRACE(program);
      EXPECT_EQ(versionText(program, "ProductName"), "Glyph Rain");
      EXPECT_EQ(versionText(program, "CompanyName"), "Quillfen Graphics");
      EXPECT_EQ(versionText(program, "ProductVersion"), GLYPHRAIN_VERSION_TEXT);
      EXPECT_EQ(versionText(program, "FileDescription"), "Glyph Rain setup and uninstaller");
      EXPECT_EQ(versionText(program, "LegalCopyright"), GLYPHRAIN_COPYRIGHT);
      EXPECT_EQ(iconImages(program), saverIcon);
    }

    // The system starts the chosen saver from where it was installed.
    expectSaverRunsFrom(registered);

    // Over an older version: the file is replaced, the user's settings and the
    // first install's record of the earlier saver stay.
    storeSetting(kKeptSetting, 4321);
    {
      std::FILE* older = std::fopen(saver_.c_str(), "wb");
      ASSERT_NE(older, nullptr);
      std::fputs("an older glyphrain.scr", older);
      std::fclose(older);
    }
    writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("1.9"));
    ASSERT_EQ(runSetup("/S"), 0u);
    EXPECT_TRUE(sameBytes(saver_, releasedSaver()));
    EXPECT_EQ(entryText("DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
    EXPECT_EQ(readNumber(HKEY_CURRENT_USER, settingsKey().c_str(), "000_100").value_or(0), 4321u);
    EXPECT_EQ(currentChoice().saver.value_or(""), registered);
    // The same version once more changes nothing either.
    ASSERT_EQ(runSetup("/S"), 0u);
    EXPECT_TRUE(sameBytes(saver_, releasedSaver()));
    EXPECT_EQ(readNumber(HKEY_CURRENT_USER, settingsKey().c_str(), "000_100").value_or(0), 4321u);

    // Removal, as the system's Apps list starts it silently: the process
    // returns when the removal is done.
    ASSERT_EQ(runToEnd(entryText("QuietUninstallString"), kSetupMs), 0u);
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
    EXPECT_FALSE(fileExists(saver_));
    EXPECT_FALSE(fileExists(folder_ + "\\README.txt"));
    // NOTE: under Wine a running program's file cannot be moved away, so the
    // uninstaller's own file and the folder go moments after it ended.
    EXPECT_TRUE(waitUntilGone(folder_, 5000)) << "the install folder is still there";
    EXPECT_EQ(currentChoice().saver, c.before.saver);
    EXPECT_EQ(currentChoice().active, c.before.active);
    // Silently, the settings stay.
    EXPECT_EQ(readNumber(HKEY_CURRENT_USER, settingsKey().c_str(), "000_100").value_or(0), 4321u);
    deleteSettingsKey();
  }
}

TEST_F(Installer, RemovalKeepsASaverTheUserChoseSinceTheInstall) {
  setChoice({otherSaver(), "1"});
  ASSERT_EQ(runSetup("/S"), 0u);
  ASSERT_EQ(currentChoice().saver.value_or(""), shortPath(saver_));
  setChoice({laterSaver(), "0"});

  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
  EXPECT_EQ(currentChoice().saver.value_or(""), laterSaver());
  EXPECT_EQ(currentChoice().active.value_or(""), "0");
}

namespace {
std::string userCrashFolder() {
  char local[MAX_PATH] = {};
  GetEnvironmentVariableA("LOCALAPPDATA", local, MAX_PATH);
  return std::string(local) + "\\" + plainText(texts::kProductTitle);
}
}  // namespace

// Removal started from the Apps list: the uninstaller's pages clicked through,
// and its question about the settings and crash reports answered either way.
TEST_F(Installer, RemovalAsksBeforeDeletingTheSettingsAndCrashReports) {
  constexpr int kNextButton = 1;  // the wizard's Uninstall, later Close, button
  const struct Case {
    const char* what;
    int answer;
    bool deleted;
  } cases[] = {
      {"answered Yes", IDYES, true},
      {"answered No", IDNO, false},
  };
  const std::string dump = folder_ + "\\Tolv Glyph Rain.dmp";
  const std::string log = userCrashFolder() + "\\Tolv Glyph Rain.log";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setChoice({std::nullopt, std::nullopt});
    ASSERT_EQ(runSetup("/S"), 0u);
    storeSetting(kKeptSetting, 1);
    ASSERT_TRUE(writeFile(dump, "a dump beside the program"));
    CreateDirectoryA(userCrashFolder().c_str(), nullptr);
    ASSERT_TRUE(writeFile(log, "a report in the user's folder"));

    HANDLE copy = startUninstallerCopy(entryText("UninstallString"), kSetupMs);
    ASSERT_NE(copy, nullptr);
    const DWORD processId = GetProcessId(copy);
    const HWND wizard = waitForWindowWithButton(processId, kNextButton, 20000);
    ASSERT_NE(wizard, nullptr);
    // No saver was chosen before this install: the page promises none back.
    std::string page;
    for (int i = 0; i < 100 && page.find("removed from your computer") == std::string::npos; ++i, Sleep(50))
      page = allControlTexts(wizard);
    EXPECT_NE(page.find("you will have no screen saver until you choose one"), std::string::npos) << page;
    EXPECT_EQ(page.find("comes back"), std::string::npos) << page;
    PostMessageA(GetDlgItem(wizard, kNextButton), BM_CLICK, 0, 0);

    const HWND question = waitForWindowWithButton(processId, IDYES, 20000);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(allControlTexts(question).find("settings"), std::string::npos) << allControlTexts(question);
    PostMessageA(GetDlgItem(question, c.answer), BM_CLICK, 0, 0);

    // The removal ends with its entry; then Close ends the wizard.
    const DWORD start = GetTickCount();
    while (keyExists(HKEY_CURRENT_USER, kUninstallKey) && GetTickCount() - start < 20000) Sleep(50);
    while (!IsWindowEnabled(GetDlgItem(wizard, kNextButton)) && GetTickCount() - start < 20000) Sleep(50);
    PostMessageA(GetDlgItem(wizard, kNextButton), BM_CLICK, 0, 0);
    ASSERT_EQ(waitAndClose(copy, 20000), 0u);

    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
    EXPECT_FALSE(fileExists(saver_));
    EXPECT_FALSE(fileExists(uninstaller_));
    EXPECT_EQ(keyExists(HKEY_CURRENT_USER, settingsKey().c_str()), !c.deleted);
    EXPECT_EQ(fileExists(dump), !c.deleted);
    EXPECT_EQ(fileExists(log), !c.deleted);
    EXPECT_EQ(fileExists(userCrashFolder()), !c.deleted);
    EXPECT_EQ(fileExists(folder_), !c.deleted) << "the folder stays only for the kept dump";

    DeleteFileA(dump.c_str());
    RemoveDirectoryA(folder_.c_str());
    DeleteFileA(log.c_str());
    RemoveDirectoryA(userCrashFolder().c_str());
    deleteSettingsKey();
  }
}

// For all users (as an administrator): the saver goes into the system folder
// and the entry under HKEY_LOCAL_MACHINE; the administrator's own saver choice
// changes only when asked to.
TEST_F(Installer, AllUsersInstallUsesTheSystemFolderAndRemovesItAgain) {
  const std::string saver = allUsersSaver();
  const struct Case {
    const char* switches;
    bool madeCurrent;
  } cases[] = {{"/ALLUSERS /S", false}, {"/ALLUSERS /MAKECURRENT /S", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    ASSERT_FALSE(fileExists(saver));
    setChoice({otherSaver(), "1"});

    ASSERT_EQ(runSetup(c.switches), 0u);
    EXPECT_TRUE(sameBytes(saver, releasedSaver()));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kUninstallKey));
    const std::string quiet = entryText(HKEY_LOCAL_MACHINE, "QuietUninstallString");
    const std::string location = entryText(HKEY_LOCAL_MACHINE, "InstallLocation");
    ASSERT_FALSE(location.empty());
    EXPECT_TRUE(fileExists(location + "\\README.txt"));
    EXPECT_EQ(quiet, "\"" + location + "\\Uninstall.exe\" /ALLUSERS /S _?=" + location);
    EXPECT_EQ(entryText(HKEY_LOCAL_MACHINE, "DisplayIcon"), saver + ",0");
    EXPECT_EQ(currentChoice().saver.value_or(""), c.madeCurrent ? shortPath(saver) : otherSaver());
    EXPECT_EQ(currentChoice().active.value_or(""), "1");
    expectSaverRunsFrom(shortPath(saver));

    ASSERT_EQ(runToEnd(quiet, kSetupMs), 0u);
    EXPECT_FALSE(fileExists(saver));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_TRUE(waitUntilGone(location, 5000)) << location;
    EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
    EXPECT_EQ(currentChoice().active.value_or(""), "1");
  }
}
