// The package for administrators (dist/GlyphRain.msi) through the system's own
// installer, silently, as a deployment runs it: msiexec /i puts the saver into
// the system folder and the notes into Program Files, registers it in the Apps
// list and replaces an earlier version of itself; an earlier version over it
// is refused; msiexec /x leaves nothing behind; no step touches the user's
// saver choice. Needs dist/ and the earlier version's package
// (tests/wine/make-older-package.sh); the installer tier makes both.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "InstallerFixture.h"
#include "support/SetupProgram.h"

using namespace wine_test;

namespace {

const char* const kUninstallRoot = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

std::string package() { return releaseFolder() + "GlyphRain.msi"; }
std::string olderPackage() {
  std::string path = "Z:" GLYPHRAIN_OLDER_PACKAGE;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string notesFolder() {
  char programs[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, programs);
  return std::string(programs) + "\\Glyph Rain";
}

DWORD msiexec(const std::string& action, const std::string& msi) {
  return runToEnd("msiexec " + action + " \"" + msi + "\" /qn", kSetupMs);
}

// The Apps list's entries named Glyph Rain that the system's installer made
// (their keys are product codes), as key paths.
std::vector<std::string> packageEntries() {
  std::vector<std::string> entries;
  HKEY root = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallRoot, 0, KEY_READ, &root) != ERROR_SUCCESS) return entries;
  char name[256];
  for (DWORD i = 0;; ++i) {
    DWORD size = sizeof name;
    if (RegEnumKeyExA(root, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    const std::string key = std::string(kUninstallRoot) + "\\" + name;
    if (name[0] == '{' && readText(HKEY_LOCAL_MACHINE, key.c_str(), "DisplayName") == "Glyph Rain")
      entries.push_back(key);
  }
  RegCloseKey(root);
  return entries;
}

std::string entryValue(const std::string& key, const char* value) {
  return readText(HKEY_LOCAL_MACHINE, key.c_str(), value).value_or("");
}

}  // namespace

TEST_F(Installer, ThePackageForAdministratorsInstallsUpgradesAndRemovesCleanly) {
  ASSERT_TRUE(fileExists(package())) << package();
  ASSERT_TRUE(fileExists(olderPackage())) << olderPackage() << " is missing: run tests/wine/make-older-package.sh";
  setChoice({otherSaver(), "1"});
  const SaverChoice choice = currentChoice();

  ASSERT_EQ(msiexec("/i", olderPackage()), 0u);
  ASSERT_EQ(packageEntries().size(), 1u);
  EXPECT_EQ(entryValue(packageEntries()[0], "DisplayVersion"), "2.0.0");

  // The new version replaces the earlier one: one entry, the new files.
  ASSERT_EQ(msiexec("/i", package()), 0u);
  const std::vector<std::string> entries = packageEntries();
  ASSERT_EQ(entries.size(), 1u);
  const std::string entry = entries[0];
  EXPECT_EQ(entryValue(entry, "DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
  EXPECT_EQ(entryValue(entry, "Publisher"), "Quillfen Graphics");
  EXPECT_EQ(entryValue(entry, "URLInfoAbout").rfind("http://", 0), 0u);
  EXPECT_EQ(entryValue(entry, "HelpLink"), "mailto:" GLYPHRAIN_SUPPORT_ADDRESS);
  EXPECT_TRUE(sameBytes(allUsersSaver(), releasedSaver()));
  EXPECT_TRUE(sameBytes(notesFolder() + "\\README.txt", releaseFolder() + "README.txt"));
  EXPECT_TRUE(sameBytes(notesFolder() + "\\LICENSE.txt", releaseFolder() + "LICENSE.txt"));
  EXPECT_TRUE(sameBytes(notesFolder() + "\\licences\\artwork-notice.txt",
                        releaseFolder() + "licences\\artwork-notice.txt"));
  EXPECT_EQ(currentChoice().saver, choice.saver);
  EXPECT_EQ(currentChoice().active, choice.active);

  // The earlier version over the newer one is refused and changes nothing.
  EXPECT_NE(msiexec("/i", olderPackage()), 0u);
  ASSERT_EQ(packageEntries(), entries);
  EXPECT_EQ(entryValue(entry, "DisplayVersion"), GLYPHRAIN_VERSION_TEXT);
  EXPECT_TRUE(sameBytes(allUsersSaver(), releasedSaver()));

  ASSERT_EQ(msiexec("/x", package()), 0u);
  EXPECT_TRUE(packageEntries().empty());
  EXPECT_FALSE(fileExists(allUsersSaver()));
  EXPECT_FALSE(fileExists(notesFolder())) << notesFolder();
  EXPECT_EQ(currentChoice().saver, choice.saver);
  EXPECT_EQ(currentChoice().active, choice.active);
}
